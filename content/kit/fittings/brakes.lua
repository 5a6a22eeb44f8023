-- Hands each brake its hinges: directly, or through the cloner that copies them.

local function addStandbyDamper(ride, brake)
    local damper = brake.object:add(DampenHingesWhenMotorStandby {
        dampingFactorWhenMotorsStandby = brake.standbyDamping, constraint = ride:negation(ride.security.moving) })
    brake.element.standbyDamper = damper
    table.insert(brake.hingeLists, { damper, "hinges" })
end

return function(ride)
    for _, brake in ipairs(ride.brakes) do
        if brake.standbyDamping then addStandbyDamper(ride, brake) end
        for _, hinge in ipairs(brake.hinges) do hinge.object.tag = brake.id end
        local single = ride:gather(brake.hinges, "joint", function()
            return AssignClonedHingesToHingeListModifier { listModifierTargets = { brake.object },
                specificObjectTag = brake.id }
        end)
        for _, field in ipairs(brake.hingeLists) do field[1][field[2]] = single end
    end
end
