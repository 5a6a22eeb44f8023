-- What each of the two park scenes holds once. The crowd's controller comes first, since the others look for it.
-- Visitors keep within `range` metres of the camera.
return function(range)
    return Object "Business" {
        require("kit.people.crowd").controller(range),
        require "kit.park.ambience" (),
        Object "Points" { RestraintTimeTracker {}, RidePointsGeneration {} },
        Object "Settings" { LoadSettingsAtStart {} },
    }
end
