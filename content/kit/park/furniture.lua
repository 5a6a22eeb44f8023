-- The props of the paths and of the showmen's yards.
local canvas = require "kit.park.canvas"
local curves = require "kit.curves"
local list = require "kit.list"
local prop = require "kit.park.prop"
local shapes = require "kit.shapes"
local stalls = require "kit.park.stalls"
local vector = require "kit.vector"
local box, bulbs, fill, lathe, mirror = shapes.box, shapes.bulbs, shapes.fill, shapes.lathe, shapes.mirror

local furniture = {}

local green, wood, red, gold = "#1f4a3c", "#b5793f", "#c81e36", "#ffc93c"

local function solid(width, height, depth) return { size = { width, height, depth }, center = { 0, height / 2, 0 } } end

local function bar(path, radius, paint)
    return shapes.tube { path = path, radius = radius, sides = 3, capped = false, paint = paint }
end

furniture.bin = prop.define { name = "Bin", blocks = solid(0.5, 1, 0.5), parts = {
    { to = 60, shadow = true,
        lathe { profile = { { 0.24, 0 }, { 0.3, 0.78 } }, sides = 8, paint = "#2a7d55" },
        lathe { profile = { { 0.33, 0.76 }, { 0.33, 0.88 }, { 0.19, 0.95 } }, sides = 8, paint = gold },
        shapes.disc { radius = 0.2, sides = 8, at = { 0, 0.94, 0 }, paint = "#15161a" } },
} }

furniture.bench = prop.define { name = "Bench", blocks = solid(1.8, 1, 0.6), parts = {
    { to = 60, shadow = true,
        box { size = { 1.8, 0.05, 0.45 }, at = { 0, 0.45, 0 }, paint = wood },
        list.map({ 0.64, 0.83 }, function(y)
            return box { size = { 1.8, 0.15, 0.04 }, at = { 0, y, 0.13 + y * 0.15 }, turn = { 9, 0, 0 }, paint = wood }
        end),
        mirror { bar({ { 0.75, 0, -0.2 }, { 0.75, 0.42, -0.18 }, { 0.75, 0.42, 0.22 } }, 0.04, green),
            bar({ { 0.75, 0, 0.3 }, { 0.75, 0.42, 0.22 }, { 0.75, 0.9, 0.3 } }, 0.04, green) } },
} }

furniture.table = prop.define { name = "Table", blocks = solid(0.9, 1.1, 0.9), parts = {
    { to = 80, shadow = true, bar({ { 0, 0, 0 }, { 0, 3, 0 } }, 0.04, "lit #f4f3ee"),
        canvas.round { count = 8, paint = "lit " .. red, profile = { { 1.5, 2.4 }, { 0, 3 } }, fringe = 0.18 } },
    { to = 40, lathe { profile = { { 0.3, 0 }, { 0.08, 0.1 }, { 0.08, 1 }, { 0.55, 1.05 }, { 0.55, 1.1 }, { 0, 1.1 } },
        sides = 6, paint = "white" } },
} }

-- The height at which a lamp post holds a garland.
local hook = 5.6

furniture.lamp = prop.define { name = "Lamp post", blocks = solid(0.3, 2, 0.3),
    light = { at = { 0, 4.4, 0 }, range = 14 }, parts = {
        { to = 55, shadow = true,
            lathe { profile = { { 0.2, 0 }, { 0.16, 0.8 }, { 0.08, 1 }, { 0.05, hook }, { 0, hook + 0.4 } }, sides = 5,
                paint = green },
            mirror { bar({ { 0, 3.7, 0 }, { 0.45, 3.75, 0 }, { 0.65, 4.1, 0 } }, 0.035, green),
                { at = { 0.65, 4.1, 0 },
                    lathe { profile = { { 0.1, 0 }, { 0.24, 0.45 } }, sides = 5, paint = "lamp #fff0cc" },
                    lathe { profile = { { 0, 0.45 }, { 0.3, 0.45 }, { 0, 0.72 } }, sides = 5, paint = green } } } },
        { from = 55, to = 150, bar({ { 0, 0, 0 }, { 0, hook, 0 } }, 0.09, green),
            mirror(bar({ { 0.65, 4.1, 0 }, { 0.65, 4.6, 0 } }, 0.24, "lamp #fff0cc")) },
    } }

-- Bulbs light nothing, so this stands in for the hundreds on a ride. It goes where the ride stands.
function furniture.rideGlow(place)
    return Object "Ride glow" { position = vector.place({ at = place.at, turn = { 0, place.turn, 0 } }, { 0, 9, -12 }),
        Light { color = "#ffcf9c", range = 27, intensity = 0.55, renderMode = "Simple", enabled = false } }
end

-- Garlands hang along z between two posts that stand this far apart. Scale them to fit.
furniture.span = 14

local function sag(share) return { 0, hook - 4.4 * share * (1 - share), (share - 0.5) * furniture.span } end
local cord = bar(list.times(7, function(i) return sag((i - 1) / 6) end), 0.012, "lit #30323a")

furniture.bunting = prop.define { name = "Bunting", parts = {
    { to = 25, cord },
    { to = 90, list.times(24, function(i)
        local from, to = sag((i - 0.92) / 24), sag((i - 0.08) / 24)
        return fill { outline = { { from[3], from[2] }, { to[3], to[2] }, { (from[3] + to[3]) / 2, from[2] - 0.55 } },
            turn = { 0, 90, 0 }, paint = "lit " .. list.cycle({ "#e8283c", gold, "#2f8be0", "#fff6e2", "#2fae5c" }, i) }
    end) },
} }

furniture.festoon = prop.define { name = "String of bulbs", parts = {
    { to = 35, cord },
    { to = 160, list.map({ "warm", "red", "green", "blue" }, function(light, color)
        return bulbs { light = light, radius = 0.075,
            points = list.times(6, function(i) return sag((4 * i + color - 4.5) / 24) end) }
    end) },
} }

furniture.flag = prop.define { name = "Flag", blocks = solid(0.2, 2, 0.2), parts = {
    { to = 120, shadow = true, bar({ { 0, 0, 0 }, { 0, 8, 0 } }, 0.07, "lit #f4f3ee"),
        list.map({ gold, "#e8558f", "#0fa3b1" }, function(color, i)
            local function edge(x)
                return list.times(4, function(k) return { x, 3.3 + k * 1.1, 0.12 * x * (-1) ^ k * (4 - k) / 2 } end)
            end
            return shapes.loft { rows = { edge(0.4 * i - 0.35), edge(0.4 * i + 0.05) }, paint = "lit " .. color }
        end) },
} }

-- A round bed of flowers.
furniture.flowers = prop.define { name = "Flower bed", blocks = solid(2.4, 1, 2.4), parts = {
    { to = 60, lathe { profile = { { 1.5, 0 }, { 1.42, 0.25 }, { 1.28, 0.2 } }, sides = 8, paint = "matte #e2dccd" },
        lathe { profile = { { 1.3, 0.18 }, { 0, 0.6 } }, sides = 8, paint = "matte #2f6e35" } },
    { to = 40, list.times(34, function(i)
        local reach = 0.2 * math.sqrt(i)
        return lathe { at = vector.polar(reach, i * 137.5, 0.62 - reach * 0.32), sides = 3,
            profile = { { 0.17, 0 }, { 0, 0.16 } }, turn = { 0, i * 50, 0 },
            paint = "lit " .. list.cycle({ "#ef476f", gold, "#fff6e2", "#b06ae0", "#ff7b3a" }, i) }
    end) },
} }

local function wheels(x, y, z)
    return shapes.cylinder { radius = y, height = z, sides = 8, at = { x, y, 0 }, turn = { 90, 0, 0 }, paint = "iron" }
end

local function windows(depth, y, width, places)
    return shapes.ring(2, {}, list.map(places, function(x)
        return fill { outline = curves.rounded(width, 0.65, 0.1, 1), at = { x, y, -depth / 2 - 0.02 },
            paint = "lit #8fa3b0" }
    end))
end

furniture.caravan = prop.define { name = "Caravan", blocks = solid(6, 3, 2.4), parts = {
    { to = 220, shadow = true,
        shapes.extrude { outline = curves.rounded(6, 2.3, 0.7, 2), depth = 2.3, at = { 0, 1.55, 0 }, paint = "white" },
        box { size = { 6.03, 0.25, 2.34 }, at = { 0, 1.2, 0 }, paint = "#e07a1f" },
        windows(2.3, 1.9, 1.1, { -1.8, 1.8 }) },
    { to = 60, wheels(0, 0.38, 2.4), bar({ { 3, 0.5, 0 }, { 4.1, 0.5, 0 }, { 4.1, 0, 0 } }, 0.06, "iron"),
        fill { outline = curves.rounded(0.7, 1.75, 0.1, 1), at = { 0.6, 1.45, -1.19 }, paint = "#c9ccd2" } },
} }

-- A showman's living wagon.
furniture.wagon = prop.define { name = "Wagon", blocks = solid(7, 3, 2.5), parts = {
    { to = 220, shadow = true,
        box { size = { 7, 2.2, 2.4 }, at = { 0, 1.9, 0 }, paint = "#8c1f2e" },
        shapes.extrude { outline = curves.arc(0, 3, 2.7, 1, -90, 90, 4), depth = 7.4, turn = { 0, 90, 0 },
            paint = "#e9e2d0" },
        box { size = { 7.04, 0.12, 2.44 }, at = { 0, 1.5, 0 }, paint = gold },
        windows(2.4, 2.2, 0.9, { -2.3, 0, 2.3 }), wheels(-2.3, 0.5, 2.5), wheels(2.3, 0.5, 2.5) },
} }

furniture.tent = prop.define { name = "Big top", blocks = { shape = "Cylinder", size = { 17, 8, 17 } }, parts = {
    { to = 400, shadow = true,
        canvas.round { count = 24, paint = "lit " .. red, fringe = 0.7,
            profile = { { 9, 3.6 }, { 4.6, 5.8 }, { 1.6, 8.6 }, { 0, 11.5 } } },
        canvas.round { count = 24, paint = "lit #2743a6", profile = { { 8.4, 0 }, { 8.4, 3.9 } } },
        bar({ { 0, 11, 0 }, { 0, 13.4, 0 } }, 0.07, "lit #f4f3ee"),
        fill { outline = { { 0, 12.4 }, { 2.2, 12.8 }, { 0, 13.4 } }, paint = "lit " .. gold },
        shapes.ring(8, {}, bulbs { light = "warm", radius = 0.1, spacing = 0.9,
            path = { { 0, 3.7, 9.05 }, { 0, 5.9, 4.65 }, { 0, 8.7, 1.65 }, { 0, 11.6, 0 } } }) },
} }

-- Two towers and an arch over a way of 10 m, with the fair's name to both sides.
local arch = curves.upright(curves.arc(0, 5, 11, 5, -90, 90, 10))
local towers = list.map({ -6.4, 6.4 }, function(x) return { size = { 2.9, 6, 2.9 }, center = { x, 3, 0 } } end)
furniture.gate = prop.define { name = "Gate", blocks = towers, light = { at = { 0, 5, 0 }, range = 14 }, parts = {
    { to = 300, shadow = true,
        shapes.beam { path = arch, size = { 0.6, 0.6 }, up = { 0, 0, 1 }, paint = "lit " .. red },
        shapes.ring(2, {}, { stalls.sign(12, 8, { 0, 8.85, -0.1 }),
            bulbs { light = "warm", path = arch, at = { 0, 0, -0.36 }, radius = 0.08, spacing = 0.45 } }),
        mirror { at = { 6.4, 0, 0 },
            canvas.round { count = 12, paint = "lit " .. red, profile = { { 1.3, 0.9 }, { 1.3, 6 } } },
            lathe { profile = { { 1.45, 0 }, { 1.45, 0.9 }, { 1.3, 1 } }, sides = 12, paint = "lit #2743a6" },
            canvas.round { count = 12, paint = "lit #2743a6", profile = { { 1.9, 5.9 }, { 0.7, 7.3 }, { 0, 9.4 } },
                fringe = 0.45 },
            bulbs { light = "warm", path = curves.level(curves.circle(1.95, 12), 5.95), closed = true, spacing = 0.5 },
            shapes.star { radius = 0.5, at = { 0, 9.7, 0 }, paint = "lit " .. gold } } },
} }

return furniture
