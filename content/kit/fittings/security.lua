-- The security manager, parking, the guard round all restraints, and the operator's switch for them.
-- Records `ride.security` = { manager, guard, restraints, object, notClosed, moving } and `ride.parking`.
local list = require "kit.list"

local function anyMoving(ride)
    local conditions = {}
    for _, control in ipairs(ride.controls) do
        if control.kind == "motor" or control.kind == "hydraulic" then
            table.insert(conditions, ride:notAtRest(control))
        end
    end
    return ride:any(conditions)
end

return function(ride)
    local manager = ride.root:add(RideSecurityManager {})
    local closeTheirOwn = not (ride.design.staffed or ride.design.lockedTogether)
    ride.root:add(VisitorRestraintBehaviorProvider { visitorCanClosesRestraints = closeTheirOwn })

    local moving = anyMoving(ride)
    local refusal = moving
    if list.find(ride.controls, function(control) return control.parking end) then
        ride.parking = ride.root:add(ParkingCoordinator {})
        refusal = ride:condition(RideIsNotParkedConstraint { parkingCoordinator = ride.parking })
    end
    if ride.refusals then refusal = ride:any(list.join({ refusal }, ride.refusals)) end

    local object, input = ride:part { name = "Restraints" }, SimpleBoolValueProvider {}
    local restraints = ride.restraintsInTurns or SecurityMechanismComposite {}
    local guard = ConstrainedSecurityMechanism { securityMechanism = restraints, openingConstraint = refusal }
    object:add(guard, restraints, input, SecurityControllerRideElement { valueProvider = input },
        RideElementGUISpecification { _id = ride.id .. ".restraints", type = "RESTRAINTS" })
    -- The tag keeps counters out of the group: a program asks only once to close.
    for _, restraint in ipairs(ride.restraints) do restraint.object.tag = "restraint" end
    local members = ride.restraintsInTurns and "singleRestraintsControllers" or "securityMechanisms"
    restraints[members] = ride:gather(ride.restraints, "controller", function()
        return AssignClonedRestraintControllersToComposite { compositeController = restraints, searchTag = "restraint" }
    end)

    ride.security = { manager = manager, guard = guard, restraints = restraints, object = object, moving = moving,
        notClosed = ride:condition(RestraintsNotClosedConstraint { restraintController = guard }) }
end
