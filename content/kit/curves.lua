-- Outlines, which are lists of { x, y }, and paths, which are lists of { x, y, z }.
local list = require "kit.list"
local vector = require "kit.vector"
local sin, cos = vector.sin, vector.cos

local curves = {}

-- Part of an ellipse about (x, y), with both ends. Angles run from the top towards +x.
function curves.arc(x, y, width, height, from, to, steps)
    return list.times(steps + 1, function(i)
        local angle = from + (to - from) * (i - 1) / steps
        return { x + width / 2 * sin(angle), y + height / 2 * cos(angle) }
    end)
end

function curves.ellipse(width, height, sides)
    return curves.arc(0, 0, width, height, 0, 360 - 360 / sides, sides - 1)
end

function curves.circle(radius, sides) return curves.ellipse(2 * radius, 2 * radius, sides or 24) end

-- One tip points up. `waist` is the radius between the tips, as a share of theirs.
function curves.star(radius, tips, waist)
    tips = tips or 5
    return list.times(2 * tips, function(i)
        local reach, angle = i % 2 == 1 and radius or radius * (waist or 0.46), (i - 1) * 180 / tips
        return { reach * sin(angle), reach * cos(angle) }
    end)
end

-- A rectangle about the origin. One step makes chamfers of its corners, more round them.
function curves.rounded(width, height, corner, steps)
    local x, y, size = width / 2 - corner, height / 2 - corner, 2 * corner
    steps = steps or 3
    return list.join(curves.arc(x, y, size, size, 0, 90, steps), curves.arc(x, -y, size, size, 90, 180, steps),
        curves.arc(-x, -y, size, size, 180, 270, steps), curves.arc(-x, y, size, size, 270, 360, steps))
end

-- An outline as an upright path at depth `z`.
function curves.upright(outline, z)
    return list.map(outline, function(p) return { p[1], p[2], z or 0 } end)
end

-- An outline as a level path at height `y`; its top comes to lie at +z.
function curves.level(outline, y)
    return list.map(outline, function(p) return { p[1], y or 0, p[2] } end)
end

-- Rounds the corners of an open path by cutting them, `passes` times.
function curves.smooth(path, passes)
    for _ = 1, passes or 1 do
        local cut = { path[1] }
        for i = 1, #path - 1 do
            if i > 1 then cut[#cut + 1] = vector.lerp(path[i], path[i + 1], 0.25) end
            if i < #path - 1 then cut[#cut + 1] = vector.lerp(path[i], path[i + 1], 0.75) end
        end
        cut[#cut + 1] = path[#path]
        path = cut
    end
    return path
end

-- Evenly spread points on a path, about `spacing` apart, and half of that from its ends.
function curves.spread(path, spacing, closed)
    if closed then path = list.join(path, { path[1] }) end
    local reach = { 0 }
    for i = 2, #path do reach[i] = reach[i - 1] + vector.distance(path[i - 1], path[i]) end
    local count, leg = math.max(1, math.floor(reach[#path] / spacing + 0.5)), 1
    return list.times(count, function(i)
        local distance = (i - 0.5) * reach[#path] / count
        while reach[leg + 1] < distance do leg = leg + 1 end
        return vector.lerp(path[leg], path[leg + 1], (distance - reach[leg]) / (reach[leg + 1] - reach[leg]))
    end)
end

return curves
