local housing = require "kit.devices.housing"
local particles = require "kit.particles"
local shapes = require "kit.shapes"

local body = housing { paint = "iron",
    shapes.box { size = { 0.34, 0.34, 0.5 }, bevel = 0.03, at = { 0, 0, 0.6 } },
    shapes.rod { from = { 0, 0, -1 }, to = { 0, 0, 0.4 }, radius = 0.04 },
    shapes.cylinder { radius = 0.06, topRadius = 0.11, height = 0.25, sides = 8, at = { 0, 0, 0.95 },
        turn = { 90, 0, 0 }, paint = "brass" },
}

return function()
    local flame, smoke = particles.flame { playOnEnable = false }, particles.smoke { playOnEnable = false }
    local light = Light { color = "#FF8C30", intensity = 0, range = 9, renderMode = "Simple" }
    return Object "Flamethrower" {
        EffectSpecification { type = "FLAMETHROWER" }, body(),
        Flamethrower { flameParticles = flame, smokeParticles = smoke, lightSource = light,
            minimumLifetime = 0.45, maximumLifetime = 1, lightBaseIntensity = 2.2, lightTweenDuration = 0.25 },
        Object "Flame" { position = { 0, 0, 1.05 }, flame },
        Object "Smoke" { position = { 0, 0, 1.05 }, smoke },
        Object "Glow" { position = { 0, 0, 2.8 }, light },
    }
end
