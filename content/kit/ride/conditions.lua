-- Methods of a ride that make conditions for its interlocks. `reason` is a term under "tooltips/", which tells the
-- operator why an input is held back.
local list = require "kit.list"

local Ride = {}

-- Any constraint component.
function Ride:condition(constraint) return self.interlocks:add(constraint) end

function Ride:any(conditions) return self:condition(RideConstraintCompositeOR { listOfConstraints = conditions }) end

function Ride:negation(condition, reason)
    return self:condition(NegateConstraint { constraintToNegate = condition, description = reason })
end

-- It reads where the element is, not what is asked of it, so two controls may watch each other.
function Ride:above(control, threshold, reason)
    return self:condition(ElementAboveValueConstraint { element = control.element, threshold = threshold, abs = true,
        takeCurrentValueInsteadOfProvidedValue = true, description = reason })
end

function Ride:below(control, threshold, reason) return self:negation(self:above(control, threshold, reason), reason) end

function Ride:notAt(control, value, reason)
    return self:condition(RideElementNotAtCertainValueConstraint { rideElement = control.element, value = value,
        description = reason })
end

function Ride:notAtRest(control)
    return self:condition(RideElementNotStandbyConstraint { rideElement = control.element })
end

function Ride:notParked(control)
    return self:condition(ElementNotParkedConstraint { parkDecorator = control.parking })
end

-- A part from ride:hang turns faster than so many radians a second.
function Ride:swinging(hinge, speed)
    return self:condition(RigidAngularConstraint { rigidToCheck = hinge.body, comparer = "GREATER", threshold = speed,
        description = "ride_element_standby" })
end

-- Keeps the restraints shut while the condition applies, even though the ride is parked or at rest.
function Ride:refuseOpening(condition) self.refusals = list.join(self.refusals or {}, { condition }) end

-- Some hinge of a brake is more than `degrees` from where it hangs at rest.
function Ride:notLevel(brake, degrees)
    local reason = "seats_have_to_hang_level"
    local level = brake.object:add(AllDampenedHingesInitialValue { allowedDeviation = degrees, description = reason })
    table.insert(brake.hingeLists, { level, "jointsToCheck" })
    return self:negation(level, reason)
end

return Ride
