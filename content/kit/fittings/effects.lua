-- The show's devices on their mounts, and the draught that carries the fog along. A design leaves out what does not
-- suit it with `flames = false` or `confetti = false`. Records `mount.device`.
local devices = require "kit.devices"

local function hasMotor(ride, type)
    for _, control in ipairs(ride.controls) do
        if control.kind == "motor" and control.type == type then return true end
    end
end

return function(ride)
    local function fit(kind, device, ...)
        for _, mount in ipairs(ride:mountsFor(kind)) do mount.device = mount.object:add(device(...)) end
    end
    fit("movingHead", devices.movingHead)
    fit("laser", devices.laser)
    fit("fog", devices.fogMachine)
    if ride.design.flames ~= false then fit("flame", devices.flamethrower) end
    if ride.design.confetti ~= false then fit("confetti", devices.confettiCannon, ride.design.palette) end

    local push = { { 0, 0 }, { 0.3, 0.25 }, { 1, 0.1 } }
    if hasMotor(ride, "ARM") then
        ride.root:add(SwingEffecter { curve = push, spinEffectMultiple = 0.3 })
    elseif hasMotor(ride, "MAIN_ENGINE") then
        ride.root:add(CircularFogEffecter { curve = push })
    end
    ride.root:add(FogColorFinder { fogPostWhitenPercent = 0.8 })
end
