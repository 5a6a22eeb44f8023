local cookies = require "effects.cookies"
local housing = require "kit.devices.housing"
local presets = require "effects.head-presets"
local shapes = require "kit.shapes"

-- Leaning by this much, the heads of a ride cross their beams above it, and can reach down to its seats.
local lean = 32
local axle = 0.42

local foot = housing { shapes.box { size = { 0.4, 0.16, 0.34 }, bevel = 0.03, at = { 0, 0.04, 0 }, paint = "iron" } }
local yoke = housing { paint = "iron",
    shapes.box { size = { 0.5, 0.06, 0.14 }, at = { 0, 0.15, 0 } },
    shapes.mirror(shapes.box { size = { 0.05, 0.34, 0.14 }, at = { 0.225, 0.32, 0 } }),
}
local lamp = housing { paint = "iron",
    shapes.lathe { profile = { { 0, -0.22 }, { 0.14, -0.2 }, { 0.19, 0 }, { 0.16, 0.26 } }, sides = 10,
        turn = { 90, 0, 0 } },
    shapes.disc { radius = 0.16, sides = 10, at = { 0, 0, 0.25 }, turn = { 90, 0, 0 }, paint = "white" },
}

-- `scheme` is a place in effects/colors.lua, from 0.
return function(scheme)
    local beam = Object "Beam" { position = { 0, 0, 0.1 }, Light { type = "Spot", beam = 1.6, renderMode = "Simple" } }
    return Object "Moving head" {
        position = { 0, 0.08, 0 }, rotation = { lean, 0, 0 }, foot(),
        EffectSpecification { type = "MOVINGHEAD" }, MovingHead {},
        SpotlightController { attachment = beam, cookieList = "effects/cookies", spotlightCookie = cookies[1],
            spotlightAngle = 20, spotlightRange = 28 },
        AutomatorMasterController { colorList = "effects/colors", currentColorScheme = scheme, preset = presets[1],
            globalInterval = 3 },
        Object "Yoke" { yoke(), MovingHeadBasePivot {},
            Object "Lamp" {
                position = { 0, axle, 0 }, rotation = { 270, 0, 0 }, lamp(), MovingHeadPointerPivot {}, beam,
                Object "Glow" { position = { 0, 0, 0.4 }, MovingHeadOriginLight {},
                    Light { intensity = 2, range = 0.6, renderMode = "Simple" } },
            },
        },
    }
end
