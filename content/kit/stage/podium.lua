-- A pit under the deck's opening, which is an outline, and the floor that fills it.
local curves = require "kit.curves"
local list = require "kit.list"
local shapes = require "kit.shapes"

local thickness, flat = 0.16, { 90, 0, 0 }

-- Yellow and black dashes along an outline.
local function warning(outline)
    local points = curves.spread(curves.level(outline, 0.005), 0.45, true)
    return list.map(points, function(point, i)
        return shapes.sweep { section = curves.rounded(0.2, 0.02, 0.005, 1), capped = false,
            path = { point, list.cycle(points, i + 1) }, paint = i % 2 == 0 and "#ffc928" or "rubber" }
    end)
end

-- `floor` is { paint, shapes... }, with its surface at y = 0. Returns the part, for ride:podium to move.
return function(ride, floor)
    local outline, height = ride.deck.opening, ride.deck.height
    local function inset(share) return list.map(outline, function(p) return { p[1] * share, p[2] * share } end) end
    ride:part { name = "Pit", paint = "iron",
        shapes.extrude { outline = inset(1.02), holes = { outline }, depth = height - 0.1, turn = flat,
            at = { 0, height / 2 - 0.05, 0 } },
        shapes.fill { outline = outline, at = { 0, 0.03, 0 }, turn = flat } }
    local slab = shapes.extrude { outline = inset(0.995), depth = thickness, at = { 0, -thickness / 2, 0 },
        turn = flat }
    return ride:part(list.merge(list.join(floor, { slab, warning(inset(0.95)), shapes.footing("podium", slab) }),
        { name = "Podium", at = { 0, height, 0 }, paint = floor.paint }))
end
