-- Models of seats and restraints. A seat's origin lies on its cushion, under the rider's hip, and it faces +z.
local curves = require "kit.curves"
local shapes = require "kit.shapes"
local box, extrude, mirror, tube = shapes.box, shapes.extrude, shapes.mirror, shapes.tube

local seats = {}

-- From one seat's middle to the next.
seats.pitch = 0.58

local function cushions(backHeight)
    return {
        paint = "upholstery",
        box { size = { 0.46, 0.09, 0.46 }, bevel = 0.035, at = { 0, -0.045, 0.08 } },
        { at = { 0, 0, -0.17 }, turn = { -8, 0, 0 },
            box { size = { 0.46, backHeight, 0.09 }, bevel = 0.035, at = { 0, backHeight / 2, 0 } } },
    }
end

-- Cushions and a head rest, to be set into a car's body.
function seats.padded()
    return {
        cushions(0.56),
        box { size = { 0.28, 0.2, 0.11 }, bevel = 0.045, at = { 0, 0.68, -0.26 }, paint = "upholstery" },
    }
end

-- A moulded shell with high sides, for rides that turn over.
function seats.bucket(paint)
    local side = { { -0.3, -0.17 }, { 0.3, -0.17 }, { 0.36, -0.05 }, { 0.3, 0.09 }, { 0.02, 0.16 }, { -0.1, 0.42 },
        { -0.06, 0.78 }, { -0.16, 0.95 }, { -0.4, 0.95 } }
    return {
        paint = paint,
        seats.padded(),
        box { size = { 0.52, 0.08, 0.6 }, at = { 0, -0.13, 0 } },
        box { size = { 0.52, 1.1, 0.07 }, bevel = 0.02, at = { 0, 0.39, -0.31 }, turn = { -6, 0, 0 } },
        mirror(extrude { outline = side, depth = 0.05, at = { 0.26, 0, 0 }, turn = { 0, -90, 0 } }),
    }
end

-- A light chair with a tubular frame, to hang on chains.
function seats.chair(paint)
    local rail = { { 0.26, -0.06, 0.3 }, { 0.26, 0.22, 0.3 }, { 0.26, 0.24, -0.24 }, { -0.26, 0.24, -0.24 },
        { -0.26, 0.22, 0.3 }, { -0.26, -0.06, 0.3 } }
    return {
        paint = paint,
        box { size = { 0.54, 0.07, 0.54 }, bevel = 0.025, at = { 0, -0.04, 0.05 } },
        extrude { outline = curves.rounded(0.52, 0.46, 0.13, 2), depth = 0.04, at = { 0, 0.22, -0.21 },
            turn = { -7, 0, 0 } },
        mirror(box { size = { 0.03, 0.17, 0.46 }, at = { 0.26, 0.08, 0.03 } }),
        tube { path = rail, radius = 0.018, sides = 4, paint = "chrome" },
    }
end

-- Restraints are modelled closed, about their pivot. Each returns what `ride:restraint` takes.

-- A padded bar across `width` that swings up and away from the riders' laps. `at` is their seats' middle.
function seats.lapBar(at, width)
    local x = width / 2
    local hoop = { { -x, 0, 0 }, { -x, 0.36, -0.08 }, { -x, 0.46, -0.4 }, { x, 0.46, -0.4 }, { x, 0.36, -0.08 },
        { x, 0, 0 } }
    return {
        at = { at[1], at[2] - 0.22, at[3] + 0.66 }, opensBy = { 52, 0, 0 },
        tube { path = hoop, radius = 0.024, sides = 6, paint = "chrome" },
        shapes.rod { from = { -x + 0.08, 0.46, -0.4 }, to = { x - 0.08, 0.46, -0.4 }, radius = 0.055, sides = 8,
            paint = "upholstery" },
    }
end

-- A yoke that comes down over the shoulders of the rider at `at`.
function seats.harness(at, paint)
    local half = { { 0.17, 0, 0 }, { 0.17, 0, 0.26 }, { 0.16, -0.16, 0.42 }, { 0.13, -0.42, 0.48 } }
    local yoke = { half[1], half[2], half[3], half[4], { 0, -0.48, 0.49 } }
    for i = #half, 1, -1 do yoke[#yoke + 1] = { -half[i][1], half[i][2], half[i][3] } end
    return {
        at = { at[1], at[2] + 0.66, at[3] - 0.26 }, opensBy = { -88, 0, 0 },
        tube { path = yoke, radius = 0.052, sides = 6, paint = paint },
        mirror(tube { path = { { 0.16, -0.18, 0.44 }, { 0.16, -0.19, 0.54 }, { 0.14, -0.35, 0.58 },
            { 0.14, -0.39, 0.5 } }, radius = 0.013, sides = 4, paint = "chrome" }),
    }
end

-- A yoke like `seats.harness` that rises `rise` metres instead of swinging up. Its stems run down into two short rails
-- beside the head rest, which `seats.harnessRails` gives the seat, so that nothing stands above the seat back.
function seats.slidingHarness(at, paint, rise)
    local harness = seats.harness(at, paint)
    harness.opensBy, harness.slidesBy = nil, { 0, rise, 0 }
    table.insert(harness, mirror(shapes.rod { from = { 0.17, 0, 0 }, to = { 0.17, 0.12 - rise, 0 }, radius = 0.016,
        sides = 4, paint = "chrome" }))
    return harness
end

-- The rails of a sliding harness, on a bucket seat at its origin: they end at the top of its back.
function seats.harnessRails()
    return mirror(shapes.rod { from = { 0.17, 0.5, -0.26 }, to = { 0.17, 0.92, -0.26 }, radius = 0.024, sides = 4,
        paint = "chrome" })
end

-- A bar that slides up the front chains of the chair at `at`.
function seats.slidingBar(at)
    return {
        at = { at[1], at[2] + 0.27, at[3] + 0.3 }, slidesBy = { 0, 0.62, -0.1 },
        shapes.rod { from = { -0.29, 0, 0 }, to = { 0.29, 0, 0 }, radius = 0.026, paint = "chrome" },
    }
end

return seats
