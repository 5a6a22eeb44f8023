local housing = require "kit.devices.housing"
local particles = require "kit.particles"
local shapes = require "kit.shapes"
local sounds = require "kit.sounds"

local body = housing { paint = "chrome", shapes.rod { from = { 0, 0, -0.1 }, to = { 0, 0, 0.4 }, radius = 0.08 } }

-- A shot keeps its own rotation in the world, so it goes straight up wherever the ride stands.
local function shot(colors)
    local paper = particles.confetti(colors, { playOnEnable = false })
    local group = ParticleSystemsGroup { particleSystems = { paper } }
    return Template(Object "Shot" {
        rotation = { -90, 0, 0 }, paper, group,
        sounds.source(60, { clip = "sound/devices/confetti", volume = 0.3 }),
        StopParticleSystemsGroupAfterSeconds { group = group, seconds = 1 }, DestroyObj { timer = 7 },
    })
end

-- One kind of shot has the given colours.
return function(colors)
    return Object "Confetti cannon" {
        body(),
        ConfettiSpawner { spawnCountPerActivation = 6, xVariation = 2.5, rotationVariation = 18, possiblePrefabs = {
            shot(colors), shot { "#FFD84A", "#FFF4E0" }, shot { "#FF3B5C", "#FFD84A", "#38D0FF", "#50F080", "#D060FF" },
        } },
    }
end
