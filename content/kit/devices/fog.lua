local housing = require "kit.devices.housing"
local particles = require "kit.particles"
local shapes = require "kit.shapes"

local body = housing { paint = "iron",
    shapes.box { size = { 0.36, 0.28, 0.6 }, bevel = 0.03, at = { 0, 0, -0.34 } },
    shapes.rod { from = { 0, 0.02, -0.06 }, to = { 0, 0.02, 0.04 }, radius = 0.05, paint = "aluminium" },
}

return function()
    return Object "Fog machine" {
        EffectSpecification { type = "FOG" }, FogMachine { fogVelocity = 1.1 }, body(),
        -- The ride's draught pushes along y, which this roll lays level.
        Object "Nozzle" { rotation = { -8, 0, -90 }, particles.fog { playOnEnable = false },
            -- It plays along whatever the density, so that the switch and the key always show.
            Object "Jet" { particles.fog { playOnEnable = false, emissionRate = 5, maxParticles = 8,
                startLifetime = 1.5, coneAngle = 10, startSpeed = { 4, 5 }, gravity = -1.6,
                startSize = { 2.2, 2.8 } } },
        },
    }
end
