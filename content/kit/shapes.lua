-- The words that models are written in. A model is a tree: a plain table is a group, and any node may have `at`,
-- `turn`, `scale` and `paint`. What a node does not paint itself takes its group's paint.
local curves = require "kit.curves"
local list = require "kit.list"
local vector = require "kit.vector"

local shapes = {}

-- The engine's generators, with the fields that docs/content.md lists.
for _, name in ipairs { "Box", "Plane", "Disc", "Cylinder", "Sphere", "Torus", "Lathe", "Loft", "Fill", "Extrude",
    "Sweep", "Tube", "Truss" } do
    shapes[name:lower()] = _G[name]
end

-- A round bar: { from, to, radius, sides }.
function shapes.rod(bar)
    return shapes.tube { path = { bar.from, bar.to }, radius = bar.radius, sides = bar.sides or 6, paint = bar.paint }
end

-- A box girder with chamfered edges along a path: { path, size = { width, height }, endScale, up }.
function shapes.beam(beam)
    local width, height = table.unpack(beam.size)
    return shapes.sweep { section = curves.rounded(width, height, math.min(width, height) * 0.14, 1),
        path = beam.path, endScale = beam.endScale, up = beam.up, paint = beam.paint }
end

-- A truss between two points: { from, to, size, topSize, chordRadius }. Its bays come out about square.
function shapes.lattice(girder)
    local length, turn = vector.distance(girder.from, girder.to), vector.aim(girder.from, girder.to)
    local size, topSize = girder.size, girder.topSize or girder.size
    local chordRadius = girder.chordRadius or size * 0.09
    return shapes.truss { at = girder.from, turn = { turn[1] + 90, turn[2], 0 }, paint = girder.paint,
        length = length, size = { size, size }, topSize = { topSize, topSize },
        bays = math.ceil(length / (size + topSize) * 1.5), chordRadius = chordRadius, braceRadius = chordRadius / 2 }
end

-- A faceted star that faces both ways along z: { radius, tips, waist, depth }.
function shapes.star(star)
    local outline = curves.star(star.radius, star.tips, star.waist)
    local depth = star.depth or star.radius * 0.4
    local function apex(z) return list.times(#outline, function() return { 0, 0, z } end) end
    return shapes.loft { at = star.at, turn = star.turn, paint = star.paint, closed = true, crease = 0,
        rows = { apex(-depth / 2), curves.upright(outline), apex(depth / 2) } }
end

-- `count` frames round the y axis, each with +z outwards: { radius, y, from }.
function shapes.around(count, ring)
    return list.times(count, function(i)
        local angle = (ring.from or 0) + (i - 1) * 360 / count
        return { at = vector.polar(ring.radius or 0, angle, ring.y), turn = { 0, angle, 0 } }
    end)
end

-- A model in each of those frames. `model` may be a function of the number, from 1.
function shapes.ring(count, ring, model)
    return list.map(shapes.around(count, ring), function(frame, i)
        frame[1] = type(model) == "function" and model(i) or model
        return frame
    end)
end

-- A model and its mirror image across x = 0.
function shapes.mirror(model) return { model, { scale = { -1, 1, 1 }, model } } end

-- A model and a copy that is turned to face the other way.
function shapes.bothSides(model) return { model, { turn = { 0, 180, 0 }, model } } end

-- A lathe in gores of changing paint: { profile, count, paints, sides }, with `sides` for each gore.
function shapes.striped(lathe)
    local half = 180 / lathe.count
    return shapes.ring(lathe.count, { y = lathe.y }, function(i)
        return shapes.lathe { profile = lathe.profile, from = -half, to = half, sides = lathe.sides or 1,
            paint = list.cycle(lathe.paints, i) }
    end)
end

-- Bulbs of one running light: { light, color, radius } with `points`, or with `path`, `spacing` and `closed`.
-- `color` counts from 1. They chase in their order, unless `channel` puts them all on one.
function shapes.bulbs(bulbs)
    local points = bulbs.points or curves.spread(bulbs.path, bulbs.spacing or 0.3, bulbs.closed)
    return list.merge(bulbs, { mark = "bulbs", points = points })
end

-- A place for something that is fitted later: { kind, at, aim }. Its +z points at `aim`; further fields are kept.
function shapes.mount(mount)
    local turn = mount.aim and vector.aim(mount.at, mount.aim) or mount.turn
    return list.merge(mount, { mark = "mount", turn = turn })
end

-- Plain, unseen shapes that people walk on or bump into. `area` is "deck", "entry", "exit", "podium" or "blocked".
function shapes.footing(area, model) return { mark = "footing", area = area, model = model } end

return shapes
