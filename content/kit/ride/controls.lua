-- Methods of a ride for what the operator works. Each returns a control, whose `input` a program takes.
-- kit/fittings/pipelines.lua wires them.
local list = require "kit.list"
local vector = require "kit.vector"

local Control = {}
Control.__index = Control

-- Holds the input to `max`, or up to `min`, while the condition `when` applies.
function Control:limit(limit) table.insert(self.limits, limit) end

local Ride = {}

local function newInput(settings)
    if settings.onOff then return SimpleBoolValueProvider {} end
    return SimpleFloatValueProvider { minValue = settings.signed and -1 or 0, maxValue = settings.maxValue }
end

-- Puts any ride element under the operator's hand. The settings are:
--   id, type   its name within the ride, and its ElementType
--   signed     from -1 to 1; or `onOff`; or `maxValue` for a selector of whole numbers; else from 0 to 1
--   seconds    how sluggish it is: a full stop takes 1.3 times as long. Keep it at 6 or less.
--   creep      the share of full speed that is allowed while the restraints are open; 0 by default
--   parking    its parking stage; on a ride that parks, the default pushes it to zero
--   sound      a clip that plays whenever its value arrives at 1 or at 0
--   panel      hints for the console
function Ride:control(object, element, settings)
    local control = setmetatable(list.merge(settings, { object = object, element = element, limits = {} }), Control)
    element.timeStretch = settings.seconds
    control.input = object:add(newInput(settings))
    control.specification = object:add(RideElementGUISpecification { _id = self.id .. "." .. settings.id,
        type = settings.type, panelSpec = settings.panel, _usesDiscreteValue = settings.maxValue ~= nil })
    object:add(element)
    table.insert(self.controls, control)
    return control
end

-- Turns a part about its own y, or `axis`, at up to `rpm`. With `parkSpeed` it returns to its start when the ride
-- parks; the slower the motor, the higher that must be.
function Ride:motor(object, settings)
    -- Parking never asks for less than about a degree a second. With a lower threshold a quick motor, or any on long
    -- frames, would hunt round its start for ever.
    local parking = settings.parkSpeed
        and ReturnMotorToInitialRotationParkableDecorator { parkSpeedFactor = settings.parkSpeed, speedThreshold = 2 }
    local class = settings.torque and PhysicalMotorRideElement or MotorRideElement
    local element = class { fullRotationsPerMinute = settings.rpm, axisToRotateAround = settings.axis }
    return self:control(object, element, list.merge({ kind = "motor", parking = parking }, settings))
end

-- A motor in a hinge from ride:hang, with at most `torque` newton metres. One too weak for its load must swing it up.
function Ride:physicalMotor(hinge, settings)
    hinge.joint.useMotor, hinge.joint.motor = true, { force = settings.torque }
    local motor = self:motor(hinge.object, list.merge(settings, { axis = hinge.joint.axis }))
    motor.element.inFixedUpdate = true
    return motor
end

-- One motor control for a part and all its copies.
function Ride:sharedMotor(object, settings)
    local control = self:motor(self:part { name = object.name .. " drive" }, settings)
    object:add(PushCurrentValueFromOtherElement { sourceRideElement = control.element },
        MotorRideElement { fullRotationsPerMinute = settings.rpm, axisToRotateAround = settings.axis })
    return control
end

-- The part's pose at rest, moved and turned further, as a sibling for an element to steer by.
local function mark(ride, object, name, move, turn)
    local zero = { 0, 0, 0 }
    return ride:part { name = object.name .. " " .. name, parent = ride.parents[object],
        at = vector.add(object.position or zero, move or zero),
        turn = vector.add(object.rotation or zero, turn or zero) }
end

local function hydraulic(settings)
    return list.merge({ kind = "hydraulic", panel = { UsesHydraulicButtons = not settings.onOff } }, settings)
end

-- Moves a part by up to `travel`.
function Ride:lift(object, settings)
    local element = LiftRideElement { start = mark(self, object, "start"),
        ["end"] = mark(self, object, "end", settings.travel) }
    return self:control(object, element, hydraulic(settings))
end

-- Tilts a part by up to the angles `tilt`.
function Ride:tilt(object, settings)
    local element = HydraulicRideElement { idleRotation = mark(self, object, "idle"),
        fullEngagedRotation = mark(self, object, "engaged", nil, settings.tilt) }
    return self:control(object, element, hydraulic(settings))
end

-- A floor that sinks by `drop` to make room: { drop, seconds, clears }. The motors in `clears` wait until it is down,
-- and it stays down until they are parked.
function Ride:podium(object, settings)
    local podium = self:lift(object, { id = "podium", type = "PODEST", onOff = true, seconds = settings.seconds,
        travel = { 0, -settings.drop, 0 } })
    local notDown = self:notAt(podium, 1, "podium_has_to_be_lowered")
    for _, motor in ipairs(settings.clears) do
        motor:limit { max = 0, when = notDown }
        podium:limit { min = 1, when = self:notParked(motor) }
    end
    return podium
end

-- Brakes `hinges`, from ride:hang, and all their copies: { hinges, seconds, standbyDamping }. With `standbyDamping`
-- the released hinges are damped so many times harder while the motors stand.
function Ride:brake(element, settings)
    local brake = self:control(self:part { name = "Brake" }, element,
        list.merge({ id = "brake", type = "BRAKE", kind = "brake", onOff = true, seconds = 0.6 }, settings))
    -- The fields that kit/fittings/brakes.lua fills with the hinges.
    brake.hingeLists = { { element, "targetHingeJoints" } }
    table.insert(self.brakes, brake)
    return brake
end

-- For a gondola that its brake may lock at any angle: { brake, podium, motors, hinge }. Once the motors are parked
-- the brake lets go until the gondola hangs level. Podium and restraints wait for that, and for it to be still.
function Ride:settleBeforeBoarding(parts)
    local tilted = self:notLevel(parts.brake, 4)
    local parked = list.map(parts.motors, function(motor) return self:negation(self:notParked(motor)) end)
    parts.brake:limit { max = 0,
        when = self:condition(RideConstraintCompositeAND { listOfConstraints = list.join(parked, { tilted }) }) }
    local swinging = self:swinging(parts.hinge, 0.12)
    parts.podium:limit { min = 1, when = self:any { tilted, swinging } }
    self:refuseOpening(swinging)
end

return Ride
