-- The nightly show: { position }. Its rockets burst 22 to 32 m up, which the rides' cameras see best from about 70 m.
local list = require "kit.list"
local particles = require "kit.particles"

local shells = {
    { colours = { "#FFC850", "#FFE6A8" }, glitter = true, reach = 30, flight = 1.75 },
    { colours = { "#FF3050", "#FF7088" }, reach = 24, flight = 1.45 },
    { colours = { "#38A0FF", "#A8E4FF" }, reach = 26, flight = 1.6 },
    { colours = { "#40F078", "#E0FF90" }, reach = 20, flight = 1.25 },
    { colours = { "#C050FF", "#FF70D8", "#FFFFFF" }, glitter = true, reach = 24, flight = 1.5 },
}

-- The longest that stars and their glitter outlast the burst.
local afterglow = 3

local function sound(name, volume, delay)
    return Object(name) {
        AudioSource { playOnEnable = false, volume = volume, spatialBlend = 1, minDistance = 60, maxDistance = 400 },
        SoundPlayTime { sound01 = "sound/fireworks/" .. name, playOnAwake = not delay, waitTime = delay },
    }
end

local function firework(shell)
    return Template(Object "Firework" {
        FireworkController { duration = shell.flight + afterglow },
        particles.firework(shell),
        sound("launch", 0.2),
        -- Heard a little after it is seen.
        sound(shell.glitter and "crackle" or "burst", 0.55, shell.flight + 0.15),
    })
end

return function(spec)
    local show = Object "Fireworks" { position = spec.position }
    show:add(FireworksSpawner { centerTransform = show, possibleTemplates = list.map(shells, firework),
        shotSpeed = 18, distanceMin = 6, distanceMax = 34 })
    return show
end
