-- The show's devices on their mounts, and the draught that carries the fog along. A design leaves out what does not
-- suit it with `flames = false` or `confetti = false`. Records `mount.device`.
local devices = require "kit.devices"
local list = require "kit.list"

-- What a ride plays until its operator chooses: colour schemes that go together, and a laser show.
local openings = {
    { heads = 1, lasers = 0, show = 1 }, { heads = 3, lasers = 4, show = 3 }, { heads = 5, lasers = 6, show = 4 },
    { heads = 4, lasers = 3, show = 1 }, { heads = 2, lasers = 1, show = 3 }, { heads = 6, lasers = 5, show = 4 },
    { heads = 3, lasers = 2, show = 1 },
}

-- It goes by the id, so that the rides of a fairground do not all play alike.
local function openingOf(id)
    local sum = 0
    for i = 1, #id do sum = sum + id:byte(i) end
    return list.cycle(openings, sum)
end

local function hasMotor(ride, type)
    for _, control in ipairs(ride.controls) do
        if control.kind == "motor" and control.type == type then return true end
    end
end

return function(ride)
    local function fit(kind, device, ...)
        for _, mount in ipairs(ride:mountsFor(kind)) do mount.device = mount.object:add(device(...)) end
    end
    local opening = openingOf(ride.design.id)
    fit("movingHead", devices.movingHead, opening.heads)
    fit("laser", devices.laser, opening.lasers, opening.show)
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
