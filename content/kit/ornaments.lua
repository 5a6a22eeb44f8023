-- Small decorations that the stage and the rides share.
local curves = require "kit.curves"
local list = require "kit.list"
local shapes = require "kit.shapes"

local ornaments = {}

-- A round picture in a brass frame, facing -z: { radius, picture, at, turn }.
function ornaments.medallion(medallion)
    local outline = curves.circle(medallion.radius, 16)
    return {
        at = medallion.at, turn = medallion.turn,
        shapes.fill { outline = outline, at = { 0, 0, -0.01 }, paint = medallion.picture },
        shapes.tube { path = curves.upright(outline), closed = true, radius = medallion.radius * 0.09, sides = 4,
            paint = "brass" },
    }
end

-- A turned brass tip, `height` tall.
function ornaments.finial(at, height)
    return shapes.lathe { at = at, scale = height, sides = 8, crease = 70, paint = "brass", profile = { { 0.2, 0 },
        { 0.07, 0.14 }, { 0.2, 0.28 }, { 0.22, 0.42 }, { 0.06, 0.6 }, { 0, 1 } } }
end

-- A pennant in the wind, on a pole `height` tall.
function ornaments.pennant(at, height, paint)
    local function edge(sign)
        return list.times(7, function(i)
            local along = (i - 1) / 6
            return { 1.3 * along, height - 0.32 + sign * 0.27 * (1 - along) - 0.12 * along ^ 2,
                0.11 * math.sin(along * 8) }
        end)
    end
    return {
        at = at,
        shapes.rod { from = { 0, 0, 0 }, to = { 0, height, 0 }, radius = 0.025, paint = "white" },
        shapes.sphere { radius = 0.06, sides = 6, at = { 0, height, 0 }, paint = "brass" },
        shapes.loft { rows = { edge(-1), edge(1) }, paint = paint },
        shapes.loft { rows = { edge(1), edge(-1) }, paint = paint },
    }
end

-- One tongue of a canopy's fringe, hanging from y = 0.
function ornaments.scallop(width, height, paint)
    local outline = list.join({ { -width / 2, 0 }, { width / 2, 0 } },
        curves.arc(0, -height / 2, width, height, 90, 270, 4))
    return {
        paint = paint,
        shapes.fill { outline = outline },
        shapes.fill { outline = outline, turn = { 0, 180, 0 } },
    }
end

-- A geared motor with cooling ribs, standing on y = 0 and about `size` tall.
function ornaments.drive(at, turn, size)
    return {
        at = at, turn = turn, scale = size,
        shapes.box { size = { 0.55, 0.32, 0.55 }, bevel = 0.05, at = { 0, 0.16, 0 }, paint = "iron" },
        shapes.extrude { outline = curves.star(0.24, 10, 0.82), depth = 0.5, at = { 0, 0.57, 0 }, turn = { 90, 0, 0 },
            paint = "#3f6f9c" },
        shapes.cylinder { radius = 0.24, topRadius = 0.19, height = 0.18, sides = 10, at = { 0, 0.91, 0 },
            paint = "iron" },
    }
end

-- A lamp in a wire cage, on a surface that faces -z. It shines with a group of the floodlights.
function ornaments.cageLight(at, group)
    local centre = { 0, 0, -0.14 }
    local function hoop(turn)
        return shapes.torus { radius = 0.15, tubeRadius = 0.012, sides = 8, tubeSides = 3, at = centre, turn = turn }
    end
    return { at = at, paint = "iron", hoop { 0, 0, 0 }, hoop { 0, 0, 90 },
        shapes.cylinder { radius = 0.17, height = 0.06, sides = 8, at = { 0, 0, -0.03 }, turn = { 90, 0, 0 } },
        shapes.mount { kind = "cageLight", group = group, at = centre } }
end

return ornaments
