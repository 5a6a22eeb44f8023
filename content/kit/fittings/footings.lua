-- What people walk on or bump into, as colliders and for the navigation mesh; and the obstacles that they walk round
-- while the ride stands still.
local areas = { deck = 4, podium = 4, entry = 6, exit = 8 }

local function fitFooting(ride, footing)
    local object = footing.object
    object:add(MeshCollider { mesh = footing.mesh })
    if footing.area == "podium" then
        -- The navigation mesh cannot move, and people are about only while the podium is up.
        object = ride:part { name = object.name .. " at rest", parent = ride.parents[object], at = object.position,
            turn = object.rotation }
    end
    object:add(NavSurface { mesh = footing.mesh, area = areas[footing.area], walkable = footing.area ~= "blocked" })
end

local function fitObstacles(ride)
    local switch = ride.interlocks:add(DeactivateNashMeshObstaclesWhenConstraint {
        constraintThatShouldApplyToActivateObstacles = ride:negation(ride.security.moving) })
    switch.obstacles = ride:gather(ride.obstacles, "obstacle", function()
        return AssignCloneToNavmeshObstacleDeactivator { deactivator = switch }
    end)
end

return function(ride)
    for _, footing in ipairs(ride.footings) do fitFooting(ride, footing) end
    if #ride.obstacles > 0 then fitObstacles(ride) end
end
