-- The big wheel, the fair's landmark. It only turns: nobody operates or boards it.
local canvas = require "kit.park.canvas"
local curves = require "kit.curves"
local list = require "kit.list"
local prop = require "kit.park.prop"
local shapes = require "kit.shapes"
local vector = require "kit.vector"

local radius, hub, cabins, degreesPerSecond = 17, 20.5, 16, 3

local function bar(path, thickness, closed)
    return shapes.tube { path = path, radius = thickness, sides = 3, capped = false, closed = closed }
end

local function onRim(i, reach, z)
    return { reach * vector.sin(i * 360 / cabins), reach * vector.cos(i * 360 / cabins), z }
end

local function side(z)
    local function rim(reach) return curves.upright(curves.circle(reach, cabins), z) end
    return {
        bar(rim(radius), 0.2, true), bar(rim(radius * 0.62), 0.13, true),
        shapes.bulbs { light = "warm", path = rim(radius), at = { 0, 0, z * 0.25 }, closed = true, spacing = 1.1,
            radius = 0.16 },
        shapes.star { radius = 2.4, tips = 8, depth = 0.6, at = { 0, 0, z * 1.9 }, paint = "lit #ffc93c" },
        list.times(cabins, function(i) return bar({ { 0, 0, z }, onRim(i, radius, z) }, 0.12) end),
        list.map({ "red", "blue" }, function(light, color)
            local points = list.times(cabins * 5, function(n)
                return onRim((n - 1) // 10 * 2 + color, 2 + ((n - 1) % 10 + 1) * (radius - 3) / 10, z * 1.2)
            end)
            return shapes.bulbs { light = light, points = points, radius = 0.15 }
        end),
    }
end

local function hoarding(width, z)
    return {
        canvas.sheet { width = width, count = math.floor(width), paint = "lit #c81e36",
            section = { { -z, 0 }, { -z, 1.7 } } },
        shapes.bulbs { light = "warm", path = { { -width / 2, 1.75, -z }, { width / 2, 1.75, -z } }, spacing = 0.7,
            radius = 0.07 },
    }
end

local function cabin(color)
    return prop.renderers({
        paint = "lit " .. color,
        bar({ { 0, 0, -1.3 }, { 0, 0, 1.3 } }, 0.08), bar({ { 0, 0, 0 }, { 0, -2.2, 0 } }, 0.08),
        shapes.lathe { profile = { { 0, -0.75 }, { 1.15, -0.75 }, { 0, -0.15 } }, sides = 6 },
        shapes.lathe { profile = { { 0, -2.5 }, { 0.8, -2.5 }, { 1.1, -1.7 }, { 0, -1.9 } }, sides = 6 },
    }, false)
end

return function(at, turn)
    local looks = list.map({ "#e8283c", "#ffc93c", "#2f8be0", "#2fae5c" }, cabin)
    return Object "Big wheel" {
        position = at, rotation = { 0, turn, 0 },
        prop.renderers({
            paint = "white", bar({ { 0, hub, -2.2 }, { 0, hub, 2.2 } }, 0.6),
            shapes.ring(2, {}, shapes.mirror(bar({ { 9, 0, 4 }, { 0, hub, 2 } }, 0.45))),
            shapes.box { size = { 20, 0.7, 9 }, at = { 0, 0.35, 0 }, paint = "aluminium" },
            shapes.ring(2, {}, { hoarding(20, 4.55), { turn = { 0, 90, 0 }, hoarding(9.1, 10.02) } }),
        }, true),
        NavSurface { size = { 20.2, 4, 9.2 }, walkable = false },
        Object "Wheel" {
            position = { 0, hub, 0 }, Spinner { degreesPerSecond = { 0, 0, degreesPerSecond } },
            prop.renderers({ paint = "lit #e8e8f0", side(-1.3), side(1.3) }, true),
            list.times(cabins, function(i)
                return Object "Cabin" { position = onRim(i, radius, 0), list.merge(list.cycle(looks, i)[1]),
                    Spinner { degreesPerSecond = { 0, 0, -degreesPerSecond } } }
            end),
        },
    }
end
