-- Methods of a ride for what the operator works. Each returns a control, whose `input` a program takes.
-- kit/fittings/pipelines.lua wires them.
local list = require "kit.list"
local vector = require "kit.vector"

local Control = {}
Control.__index = Control

-- Holds the input to `max`, or up to `min`, while the condition `when` applies.
function Control:limit(limit) table.insert(self.limits, limit) end

local Ride = {}

local function newInput(spec)
    if spec.onOff then return SimpleBoolValueProvider {} end
    return SimpleFloatValueProvider { minValue = spec.signed and -1 or 0, maxValue = spec.maxValue }
end

-- Puts any ride element under the operator's hand. The spec has:
--   id, type   its name within the ride, and its ElementType
--   signed     from -1 to 1; or `onOff`; or `maxValue` for a selector of whole numbers; else from 0 to 1
--   seconds    how sluggish it is: a full stop takes 1.3 times as long. Keep it at 6 or less.
--   creep      the share of full speed that is allowed while the restraints are open; 0 by default
--   parking    its parking stage; on a ride that parks, the default pushes it to zero
--   panel      hints for the console
function Ride:control(object, element, spec)
    local control = setmetatable(list.merge(spec, { object = object, element = element, limits = {} }), Control)
    element.timeStretch = spec.seconds
    control.input = object:add(newInput(spec))
    control.specification = object:add(RideElementGUISpecification { _id = self.id .. "." .. spec.id,
        type = spec.type, panelSpec = spec.panel, _usesDiscreteValue = spec.maxValue ~= nil })
    object:add(element)
    table.insert(self.controls, control)
    return control
end

-- Turns a part about its own y, or `axis`, at up to `rpm`. With `parkSpeed` it returns to its start when the ride
-- parks; the slower the motor, the higher that must be.
function Ride:motor(object, spec)
    local parking = spec.parkSpeed and ReturnMotorToInitialRotationParkableDecorator { parkSpeedFactor = spec.parkSpeed }
    local element = MotorRideElement { fullRotationsPerMinute = spec.rpm, axisToRotateAround = spec.axis }
    return self:control(object, element, list.merge({ kind = "motor", parking = parking }, spec))
end

-- One motor control for a part and all its copies.
function Ride:sharedMotor(object, spec)
    local control = self:motor(self:part { name = object.name .. " drive" }, spec)
    object:add(PushCurrentValueFromOtherElement { sourceRideElement = control.element },
        MotorRideElement { fullRotationsPerMinute = spec.rpm, axisToRotateAround = spec.axis })
    return control
end

-- The part's pose at rest, moved and turned further, as a sibling for an element to steer by.
local function mark(ride, object, name, move, turn)
    local zero = { 0, 0, 0 }
    return ride:part { name = object.name .. " " .. name, parent = ride.parents[object],
        at = vector.add(object.position or zero, move or zero),
        turn = vector.add(object.rotation or zero, turn or zero) }
end

local function hydraulic(spec)
    return list.merge({ kind = "hydraulic", panel = { UsesHydraulicButtons = not spec.onOff } }, spec)
end

-- Moves a part by up to `travel`.
function Ride:lift(object, spec)
    local element = LiftRideElement { start = mark(self, object, "start"),
        ["end"] = mark(self, object, "end", spec.travel) }
    return self:control(object, element, hydraulic(spec))
end

-- Tilts a part by up to the angles `tilt`.
function Ride:tilt(object, spec)
    local element = HydraulicRideElement { idleRotation = mark(self, object, "idle"),
        fullEngagedRotation = mark(self, object, "engaged", nil, spec.tilt) }
    return self:control(object, element, hydraulic(spec))
end

-- A floor that sinks by `drop` to make room: { drop, seconds, clears }. The motors in `clears` wait until it is down,
-- and it stays down until they are parked.
function Ride:podium(object, spec)
    local podium = self:lift(object, { id = "podium", type = "PODEST", onOff = true, seconds = spec.seconds,
        travel = { 0, -spec.drop, 0 } })
    local notDown = self:notAt(podium, 1, "podium_has_to_be_lowered")
    for _, motor in ipairs(spec.clears) do
        motor:limit { max = 0, when = notDown }
        podium:limit { min = 1, when = self:notParked(motor) }
    end
    return podium
end

-- Brakes `hinges`, from ride:hang, and all their copies: { hinges, seconds, standbyDamping }. With `standbyDamping`
-- the released hinges are damped so many times harder while the motors stand.
function Ride:brake(element, spec)
    local brake = self:control(self:part { name = "Brake" }, element,
        list.merge({ id = "brake", type = "BRAKE", kind = "brake", onOff = true, seconds = 0.6 }, spec))
    -- The fields that kit/fittings/brakes.lua fills with the hinges.
    brake.hingeLists = { { element, "targetHingeJoints" } }
    table.insert(self.brakes, brake)
    return brake
end

return Ride
