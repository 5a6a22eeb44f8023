-- A galloper that has strayed from its carousel, and the head that it has for everybody who finds it.
local model = require "kit.model"
local shapes = require "kit.shapes"
local box, mirror, rod, sphere = shapes.box, shapes.mirror, shapes.rod, shapes.sphere

-- Rises from the base of the neck, and looks along +z.
local function head(coat)
    return {
        paint = coat,
        shapes.cylinder { radius = 0.19, topRadius = 0.15, height = 0.42, sides = 7, at = { 0, 0.16, 0 } },
        { at = { 0, 0.4, 0.1 }, turn = { 22, 0, 0 },
            box { size = { 0.25, 0.25, 0.42 }, bevel = 0.07 },
            box { size = { 0.19, 0.18, 0.22 }, bevel = 0.05, at = { 0, -0.035, 0.28 }, paint = "#e8c8b0" },
            mirror {
                box { size = 0.045, at = { 0.115, 0.05, 0.06 }, paint = "rubber" },
                box { size = 0.03, at = { 0.05, 0, 0.385 }, paint = "rubber" },
                shapes.cylinder { radius = 0.045, topRadius = 0, height = 0.16, sides = 4, at = { 0.08, 0.18, -0.13 } },
            } },
        box { size = { 0.06, 0.56, 0.12 }, at = { 0, 0.29, -0.17 }, turn = { 8, 0, 0 }, paint = "#3a2418" },
    }
end

local function leg(z, knee, hoof)
    return shapes.tube { path = { { 0.14, 0.95, z }, { 0.14, 0.6, z + knee }, { 0.14, 0.32, z + hoof } },
        radius = 0.075, endScale = 0.6, sides = 6 }
end

return function(point)
    local horse = model.object { name = "Horse", at = point.at, turn = point.turn, paint = "white",
        shapes.cylinder { radius = 0.55, height = 0.1, at = { 0, 0.05, 0 }, paint = "#d8143c" },
        rod { from = { 0, 0, 0.15 }, to = { 0, 2.1, 0.15 }, radius = 0.025, paint = "brass" },
        sphere { radius = 0.26, sides = 10, scale = { 1, 1.05, 2.4 }, at = { 0, 1.02, 0 } },
        sphere { radius = 0.27, sides = 10, scale = { 1, 0.7, 1 }, at = { 0, 1.14, -0.05 }, paint = "#d8143c" },
        { at = { 0, 1.1, 0.42 }, turn = { 20, 0, 0 }, head "white" },
        mirror { leg(0.36, 0.26, 0.08), leg(-0.38, -0.05, -0.32) },
        shapes.tube { path = { { 0, 1.1, -0.58 }, { 0, 1.08, -0.76 }, { 0, 0.66, -0.86 } }, radius = 0.07,
            endScale = 0.3, sides = 5, paint = "#3a2418" },
    }
    local mask = model.object { name = "Horse head", head "#8a5630" }
    horse:add(BoxCollider { size = { 0.7, 1.8, 1.7 }, center = { 0, 0.9, 0 } },
        NavSurface { size = { 0.7, 1.8, 1.5 }, center = { 0, 0.9, 0 }, walkable = false },
        WhatDaHorse { whatDaHorse = Template(mask) })
    return horse
end
