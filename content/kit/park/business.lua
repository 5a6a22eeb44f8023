-- What each of the two park scenes holds once. The crowd's controller comes first, since the others look for it.
return function()
    return Object "Business" {
        require("kit.people.crowd").controller(),
        Object "Points" { RestraintTimeTracker {}, RidePointsGeneration {} },
        Object "Settings" { LoadSettingsAtStart {} },
    }
end
