local housing = require "kit.devices.housing"
local particles = require "kit.particles"
local shapes = require "kit.shapes"
local shows = require "effects.laser-shows"

local body = housing { paint = "iron",
    shapes.box { size = { 0.42, 0.24, 0.46 }, bevel = 0.03, at = { 0, 0, -0.25 } },
    shapes.box { size = { 0.16, 0.1, 0.03 }, at = { 0, 0, -0.02 }, paint = "chrome" },
}
local beam, sheet = particles.laser_material(), particles.laser_sheet_material()

-- `scheme` is a place in effects/colors.lua, from 0, and `show` one in effects/laser-shows.lua, from 1.
return function(scheme, show)
    local mesh, fan = Object "Housing" { body() }, Object "Fan" { LaserAngleController {} }
    local glow = Light { intensity = 0, range = 1.6, renderMode = "Simple" }
    return Object "Laser" {
        EffectSpecification { type = "LASER" },
        LaserController { laserContainer = fan, myMesh = mesh, glowPoint = glow, laserSourcePointIntensity = 3,
            laserBeamMaterial = beam, laserPlaneMaterial = sheet, lasersToSpawn = 9, laserWidth = 0.045, range = 42,
            glowByDay = 0.08 },
        LaserPresetController { colorList = "effects/colors", colorSchemeIndex = scheme, preset = shows[show] },
        mesh, fan, Object "Glow" { position = { 0, 0, 0.25 }, glow },
    }
end
