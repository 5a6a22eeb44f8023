-- What a ride sounds like, and what its operator plays and says. It comes after the effects and the cameras.
local sounds = require "kit.sounds"
local variable, source = sounds.variable, sounds.source

local switchedOn, takeUp = variable("machines/contactor", 0.3), variable("machines/take-up", 0.3)
local compressor = variable("machines/compressor", 0.16)
local hydraulics = { variable("machines/valve-open", 0.3), variable("machines/pump", 0.2),
    variable("machines/valve-close", 0.35) }

local function threePhases(class, phases)
    return class { startSound = phases[1], runningLoop = phases[2], endSound = phases[3] }
end

-- The first motor is the deepest and the loudest. Small ones in many gondolas share one source.
local function fitMotor(motor, number)
    local fullPitch = 1 + 0.19 * (number - 1)
    motor.object:add(source(55, { clip = "sound/machines/motor", loop = true, volume = 0 }), SetRandomSoundProgress {},
        ContinuousRideElementSound { rideElement = motor.element, offVolume = 0, fullVolume = 0.3 / math.sqrt(number),
            offPitch = 0.3 * fullPitch, fullPitch = fullPitch, activationSound = switchedOn,
            initialMovementSound = takeUp })
end

local function fitControls(ride)
    local motors = 0
    for _, control in ipairs(ride.controls) do
        if control.kind == "motor" then
            motors = motors + 1
            fitMotor(control, motors)
        elseif control.kind == "hydraulic" then
            control.object:add(source(50), threePhases(RideStartAndStopSound, hydraulics),
                HydraulicCompressorSound { hydraulicSound = compressor })
        elseif control.kind == "brake" and not control.sound then
            control.object:add(source(55), BrakeSoundEmitterHint {}, BrakeSoundController {
                applySound = variable("machines/brake-apply", 0.5), releaseSound = variable("machines/brake-release", 0.5) })
        end
    end
end

local function fitRestraints(ride)
    local count = 0
    for _, restraint in ipairs(ride.restraints) do count = count + ride:copiesOf(restraint.object) end
    for i, restraint in ipairs(ride.restraints) do
        if restraint.controller.class == "RotationRestraintController" then
            -- All may move at once, and their levels add up.
            restraint.object:add(source(18, { clip = "sound/machines/ratchet", volume = math.min(0.2, 1.2 / count),
                pitch = 0.9 + i * 0.07 % 0.25 }))
        end
    end

    -- The locks as a whole hiss and latch: an element that moves nothing follows whether all are closed.
    local always = SimpleFloatValueProvider { _inputValue = 1 }
    local closed = StaticValueIfRestraintsOpen { input = always, restraintController = ride.security.guard }
    ride:part { name = "Locks" }:add(always, closed, DummyControlableRideElement { valueProvider = closed, timeStretch = 0.7 },
        source(50), threePhases(RideStartAndStopSound, { nil, variable("machines/air", 0.14), variable("machines/latch", 0.4) }))
end

local function fitDevices(ride)
    local function fit(kind, class, loop, start, ending, volume)
        local mounts = ride:mountsFor(kind)
        for i, mount in ipairs(mounts) do
            local share = volume / #mounts
            -- Each has a pitch of its own, since copies of one noise sound hollow together.
            if mount.device then
                mount.device:add(source(50, { pitch = 0.85 + 0.08 * i }), threePhases(class,
                    { variable(start, share, 0.15), variable(loop, share), variable(ending, share / 2, 0.15) }))
            end
        end
    end
    fit("fog", FogStartAndStopSound, "devices/fog", "devices/puff", "devices/puff", 0.35)
    fit("flame", FireStartAndStopSound, "devices/flame", "devices/ignition", "devices/puff", 0.7)
end

local function fitRiding(ride)
    for _, camera in ipairs(ride.cameras) do
        if camera.type == "OnRide" then
            local wind = AudioSource { clip = "sound/machines/wind", loop = true, volume = 0 }
            camera.lens:add(wind, OnRideWindNoise { audioSource = wind, minVelocity = 2, maxVelocity = 14, maxVolume = 0.3 })
        end
    end
    local seat = ride.seats[1]
    if not seat then return end
    ride:part { name = "Riders' voices", at = seat.object.position }:add(
        ReparentOnStart { TargetTransform = seat.gondola, WorldPositionStays = false }, RiderVoices { thrillingSpeed = 4 },
        AmbientSoundGenerator { enabled = false, variableSound = variable(sounds.riders, 0.3, 0.14), minimumDelay = 1.2,
            maximumDelay = 4.5, maxRandomDistance = 4, soundRange = 65 })
end

return function(ride)
    fitControls(ride)
    fitRestraints(ride)
    fitDevices(ride)
    fitRiding(ride)
    ride.root:add(MusicPlayer {}, JinglesController {}, JingleMicrophone {}, MusicTemporaryLowVolume {})
    local horn = ride:mountsFor "horn"[1];
    (horn and horn.object or ride.root):add(HornForRide {})
end
