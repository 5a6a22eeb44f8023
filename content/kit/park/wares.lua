-- What the stalls offer, each about a metre tall on y = 0: large on a roof, and small on a counter.
local canvas = require "kit.park.canvas"
local list = require "kit.list"
local shapes = require "kit.shapes"

local wares = {}

local function ball(radius, at, color, scale)
    return shapes.sphere { radius = radius, sides = 6, at = at, scale = scale, paint = "lit " .. color }
end

local function turned(profile, color)
    return shapes.lathe { profile = profile, sides = 6, crease = 70, paint = "lit " .. color }
end

local function stick(to, color)
    return shapes.tube { path = { { 0, 0, 0 }, to }, radius = 0.03, sides = 3, capped = false, paint = "lit " .. color }
end

wares.cone = { turned({ { 0.03, 0 }, { 0.21, 0.55 } }, "#d9983f"), ball(0.25, { 0, 0.64, 0 }, "#ff8fb8"),
    ball(0.19, { 0, 0.9, 0 }, "#fff6dc") }
wares.floss = { stick({ 0, 0.5, 0 }, "#fff6e2"), ball(0.32, { 0, 0.68, 0 }, "#ffa6d8", { 1, 1.2, 1 }) }
wares.popcorn = { canvas.round { count = 10, paint = "lit #d42a2a", profile = { { 0.24, 0 }, { 0.34, 0.68 } } },
    ball(0.34, { 0, 0.72, 0 }, "#ffe08a", { 1, 0.75, 1 }) }
wares.pizza = {
    shapes.extrude { outline = { { 0, 0 }, { 0.38, 0.85 }, { -0.38, 0.85 } }, depth = 0.07, paint = "lit #ffd04d" },
    shapes.box { size = { 0.84, 0.14, 0.12 }, at = { 0, 0.9, 0 }, paint = "lit #c98433" },
    list.map({ { -0.13, 0.68, 0 }, { 0.14, 0.62, 0 }, { 0, 0.34, 0 } }, function(at)
        return shapes.cylinder { radius = 0.09, height = 0.1, sides = 5, at = at, turn = { 90, 0, 0 },
            paint = "lit #d42a2a" }
    end),
}
wares.sausage = { ball(0.24, { 0, 0.22, 0 }, "#e0a353", { 2.8, 1, 1 }),
    ball(0.14, { 0, 0.4, 0 }, "#b53d1e", { 6, 1, 1 }) }
wares.lemonade = { turned({ { 0.2, 0 }, { 0.3, 0.72 }, { 0, 0.72 } }, "#ffe03d"), stick({ 0.2, 1.1, 0 }, "#d42a2a"),
    ball(0.17, { -0.28, 0.72, 0 }, "#7cc242", { 1, 1, 0.3 }) }
wares.bottle = turned({ { 0.18, 0 }, { 0.18, 0.55 }, { 0.07, 0.8 }, { 0.07, 1.05 }, { 0, 1.05 } }, "#d9482b")
wares.balloons = list.map({ "#ef476f", "#ffd23f", "#2f9be0" }, function(color, i)
    local at = { (i - 2) * 0.34, i == 2 and 1 or 0.75, 0 }
    return { stick(at, "#fff6e2"), ball(0.21, at, color, { 1, 1.2, 1 }) }
end)
wares.umbrella = { stick({ 0, 1.05, 0 }, "#3a3e48"),
    canvas.round { count = 8, paint = "lit #2f9be0", profile = { { 0.55, 0.65 }, { 0.36, 0.9 }, { 0, 1 } } } }
wares.cans = list.map({ { -0.2, 0, 0 }, { 0.2, 0, 0 }, { 0, 0.46, 0 } }, function(at, i)
    return { at = at, turned({ { 0.17, 0 }, { 0.17, 0.45 }, { 0, 0.45 } }, i == 3 and "#ef476f" or "#cfd6e0") }
end)
wares.bear = { ball(0.3, { 0, 0.3, 0 }, "#c98433"), ball(0.23, { 0, 0.74, 0 }, "#d9983f"),
    shapes.mirror(ball(0.1, { 0.18, 0.94, 0 }, "#c98433")) }

return wares
