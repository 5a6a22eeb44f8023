-- Striped canvas: awnings and round roofs with their fringes.
local list = require "kit.list"
local shapes = require "kit.shapes"
local vector = require "kit.vector"

local canvas = {}

local function stripe(paint, i) return i % 2 == 1 and paint or "lit #fff6e2" end

local function tongue(width, drop)
    local x = width / 2
    return { { -x, 0 }, { x, 0 }, { x, -drop * 0.6 }, { x * 0.45, -drop }, { -x * 0.45, -drop }, { -x, -drop * 0.6 } }
end

-- A sheet of `count` stripes across x: { width, count, paint, section }. The section is a list of { z, y }, and with
-- `fringe` its first point has one of that height.
function canvas.sheet(sheet)
    local width, edge = sheet.width / sheet.count, sheet.section[1]
    return list.times(sheet.count, function(i)
        local rows = list.map(sheet.section, function(p)
            return { { -width / 2, p[2], p[1] }, { width / 2, p[2], p[1] } }
        end)
        return {
            at = { (i - 0.5) * width - sheet.width / 2, 0, 0 }, paint = stripe(sheet.paint, i),
            shapes.loft { rows = rows },
            sheet.fringe and shapes.fill { outline = tongue(width, sheet.fringe), at = { 0, edge[2], edge[1] } },
        }
    end)
end

-- The same round the y axis: { count, paint, profile, fringe }, with a profile of { radius, y }.
function canvas.round(roof)
    local half, edge = 180 / roof.count, roof.profile[1]
    return shapes.ring(roof.count, {}, function(i)
        return {
            paint = stripe(roof.paint, i),
            shapes.lathe { profile = roof.profile, from = -half, to = half, sides = 1 },
            roof.fringe and shapes.fill { outline = tongue(2 * edge[1] * vector.sin(half), roof.fringe),
                at = { 0, edge[2], edge[1] * vector.cos(half) }, turn = { 0, 180, 0 } },
        }
    end)
end

return canvas
