-- The stalls. A stall's origin lies on the ground under the front edge of its counter.
local canvas = require "kit.park.canvas"
local curves = require "kit.curves"
local list = require "kit.list"
local prop = require "kit.park.prop"
local shapes = require "kit.shapes"
local wares = require "kit.park.wares"
local box, bulbs, fill, mirror = shapes.box, shapes.bulbs, shapes.fill, shapes.mirror

local stalls = {}

local counterHeight, gold = 1.05, "lit #ffc93c"

-- The stretch of a cell of art/park/stalls.svg between two shares of its height, from the top; `across` is the
-- share of its width.
local function picture(cell, top, bottom, outline, at, across)
    local column, row = (cell - 1) % 4, (cell - 1) // 4
    return fill { outline = outline, at = at, paint = "pictures",
        uvFrom = { (column + 0.004) / 4, 1 - (row + bottom - 0.004) / 3 },
        uvTo = { (column + (across or 0.996)) / 4, 1 - (row + top + 0.004) / 3 } }
end

local function rectangle(width, height)
    return { { -width / 2, 0 }, { width / 2, 0 }, { width / 2, height }, { -width / 2, height } }
end

local function shelves(cell, width, at)
    return picture(cell, 1 / 3, 1, rectangle(width, 1.75), at, width < 2 and 3 / 8 or nil)
end

-- The sign of a cell in a ring of bulbs, about its middle.
function stalls.sign(cell, width, at)
    local rim = curves.rounded(width + 0.2, width / 4 + 0.2, width / 16, 1)
    return {
        at = at,
        shapes.extrude { outline = rim, depth = 0.1, paint = gold },
        picture(cell, 0, 1 / 3, curves.rounded(width, width / 4, width / 20, 1), { 0, 0, -0.07 }),
        bulbs { light = "warm", path = curves.upright(rim, -0.1), closed = true, spacing = 0.34 },
    }
end

local function post(x, z, height)
    return shapes.tube { path = { { x, 0, z }, { x, height, z } }, radius = 0.06, sides = 4, capped = false,
        paint = "lit #f4f3ee" }
end

local function counter(width, paint)
    return {
        box { size = { width, counterHeight, 0.45 }, at = { 0, counterHeight / 2, 0.27 }, paint = paint },
        box { size = { width + 0.1, 0.07, 0.62 }, at = { 0, counterHeight, 0.24 }, paint = "lit #f3e6cc" },
        list.times(math.floor(width), function(i)
            local x = (i - 0.5) * width / math.floor(width) - width / 2
            return fill { outline = curves.star(0.27, i % 2 == 0 and 4 or 5), at = { x, 0.52, 0.03 },
                paint = i % 2 == 0 and "lit #f4f3ee" or gold }
        end),
    }
end

-- Each build returns its model, its outline for far away, its size on the ground and where its emblem stands.
local builds = {}

-- A sales trailer with a flap of canvas.
function builds.kiosk(cell, paint)
    local section = { { -1.3, 2.55 }, { -0.6, 2.9 }, { 0.1, 3.05 } }
    return {
        size = { 5, 2.8 }, emblem = { 0, 4.3, 0.3 },
        counter(5, paint), shelves(cell, 4.6, { 0, 1, 1.98 }), stalls.sign(cell, 4.4, { 0, 3.68, 0 }),
        box { size = { 5, 3, 0.8 }, at = { 0, 1.5, 2.4 }, paint = paint },
        box { size = { 5.2, 0.25, 2.9 }, at = { 0, 3.05, 1.5 }, paint = "lit #f3e6cc" },
        canvas.sheet { width = 5.4, count = 11, paint = paint, section = section, fringe = 0.3 },
        bulbs { light = "warm", path = { { -2.7, 2.6, -1.33 }, { 2.7, 2.6, -1.33 } }, spacing = 0.49 },
        mirror { post(2.42, 0.1, 3), box { size = { 0.12, 1.05, 1.6 }, at = { 2.44, 0.525, 1.25 }, paint = paint },
            fill { outline = curves.star(0.3), at = { 2.52, 0.52, 1.4 }, turn = { 0, -90, 0 }, paint = gold } },
        { at = { 0, 0, 2.82 }, turn = { 0, 180, 0 }, picture(cell, 0, 1 / 3, rectangle(4, 1), { 0, 1.6, 0 }),
            fill { outline = rectangle(5, 0.25), at = { 0, 0.9, 0 }, paint = gold } },
        far = { box { size = { 5, 3.1, 2.6 }, at = { 0, 1.55, 1.4 }, paint = paint },
            shelves(cell, 4.6, { 0, 1, 0 }), picture(cell, 0, 1 / 3, rectangle(4.6, 1.2), { 0, 3.1, 0 }),
            canvas.sheet { width = 5.4, count = 5, paint = paint, section = { section[1], section[3] } } },
    }
end

-- Eight sides under a pointed roof.
function builds.pavilion(cell, paint)
    local middle, roof = { 0, 0, 2.2 }, { { 3.1, 2.65 }, { 1.3, 3.6 }, { 0, 5 } }
    local function ring(profile, paint)
        return shapes.lathe { profile = profile, sides = 8, faceted = true, turn = { 0, 22.5, 0 }, paint = paint }
    end
    return {
        size = { 4.4, 4.4 }, emblem = { 0, 4.8, 2.2 },
        { at = middle,
            canvas.round { count = 16, paint = paint, profile = roof, fringe = 0.34 },
            ring({ { 2.3, 0 }, { 2.3, 1 } }, paint),
            ring({ { 2.42, 1 }, { 2.42, 1.08 }, { 1.8, 1.08 }, { 1.8, 0 } }, "lit #f3e6cc"),
            shapes.ring(4, {}, shelves(cell, 1.7, { 0, 1, -0.85 })),
            box { size = { 1.7, 1, 1.7 }, at = { 0, 0.5, 0 }, paint = paint },
            shapes.ring(4, { from = 45 }, post(0, 2.1, 3.1)),
            shapes.ring(8, {}, fill { outline = curves.star(0.3, 4), at = { 0, 0.52, -2.14 }, paint = gold }),
            bulbs { light = "warm", path = curves.level(curves.circle(3.14, 16), 2.7), closed = true, spacing = 0.6 } },
        stalls.sign(cell, 3.2, { 0, 3.3, -0.6 }),
        far = { at = middle, canvas.round { count = 10, paint = paint, profile = roof },
            ring({ { 2.3, 0 }, { 2.3, 1 } }, paint), ring({ { 1.1, 1 }, { 1.1, 2.8 } }, "lit #ffe0b0") },
    }
end

-- A marquee with a ridge.
function builds.marquee(cell, paint)
    local section = { { -0.7, 2.7 }, { 1.5, 4 }, { 3.1, 2.7 }, { 3.1, 0 } }
    local function gable(count)
        return mirror { at = { 2.8, 0, 1.55 }, turn = { 0, -90, 0 },
            canvas.sheet { width = 3.1, count = count, paint = paint, section = { { 0, 0 }, { 0, 2.7 } } },
            fill { outline = { { -2.25, 2.7 }, { 1.55, 2.7 }, { -0.05, 4 } }, paint = paint } }
    end
    return {
        size = { 5.6, 3.2 }, emblem = { 0, 4.1, 1.5 },
        counter(5.5, paint), shelves(cell, 5.4, { 0, 0.95, 2.2 }), stalls.sign(cell, 4, { 0, 3.45, -0.5 }), gable(7),
        canvas.sheet { width = 5.6, count = 11, paint = paint, section = section, fringe = 0.36 },
        bulbs { light = "warm", path = { { -2.8, 2.72, -0.74 }, { 2.8, 2.72, -0.74 } }, spacing = 0.5 },
        mirror(post(2.76, 0.05, 3.1)),
        far = { gable(3), canvas.sheet { width = 5.6, count = 5, paint = paint, section = section },
            fill { outline = rectangle(5.6, 1), paint = paint }, shelves(cell, 5.4, { 0, 0.95, 1 }),
            picture(cell, 0, 1 / 3, rectangle(4, 1), { 0, 2.95, -0.5 }) },
    }
end

-- In the order of their pictures. Those that sell nothing are games.
stalls.kinds = {
    { name = "Ice cream", build = "kiosk", color = "#e8558f", ware = "cone", sells = { "IceCream" } },
    { name = "Candy floss", build = "pavilion", color = "#8a4fd0", ware = "floss", sells = { "CandyFloss" } },
    { name = "Popcorn", build = "pavilion", color = "#d42a2a", ware = "popcorn", sells = { "Popcorn" } },
    { name = "Pizza", build = "kiosk", color = "#1f8a4c", ware = "pizza", sells = { "Pizza", "Cola" } },
    { name = "Sausages", build = "marquee", color = "#c2451c", ware = "sausage", sells = { "Sausage" } },
    { name = "Lemonade", build = "pavilion", color = "#f0b400", ware = "lemonade", sells = { "Lemonade" } },
    { name = "Drinks", build = "kiosk", color = "#1667c4", ware = "bottle", sells = { "Cola", "Lemonade" } },
    { name = "Balloons", build = "pavilion", color = "#0fa3b1", ware = "balloons", sells = { "Balloon" } },
    { name = "Umbrellas", build = "kiosk", color = "#f07818", ware = "umbrella", sells = { "Umbrella" } },
    { name = "Tin cans", build = "marquee", color = "#2743a6", ware = "cans" },
    { name = "Lucky draw", build = "marquee", color = "#b81d5b", ware = "bear" },
}

for cell, kind in ipairs(stalls.kinds) do
    local stall, ware = builds[kind.build](cell, "lit " .. kind.color), wares[kind.ware]
    local width, depth = table.unpack(stall.size)
    local x = kind.build == "pavilion" and 0.65 or 1.6
    kind.place = prop.define {
        name = kind.name .. " stall",
        parts = {
            { to = 70, shadow = true, table.move(stall, 1, #stall, 1, {}), { at = stall.emblem, scale = 1.5, ware } },
            { to = 24, mirror { at = { x, counterHeight + 0.03, 0.2 }, scale = 0.42, ware } },
            { from = 70, to = 240, stall.far },
        },
        blocks = { size = { width, 3, depth }, center = { 0, 1.5, depth / 2 } },
        light = { at = { 0, 2.3, -1.2 }, range = 7 },
    }
end

return stalls
