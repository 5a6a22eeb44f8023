-- The alternatives for the stage's slots. Presets store a place in these lists, so only append to them.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local bulbs, extrude, rod, star = shapes.bulbs, shapes.extrude, shapes.rod, shapes.star

local pieces = {}

local function fan()
    return list.times(11, function(i)
        local angle, long = (i - 6) * 14, i % 2 == 0
        local reach = (long and 0.95 or 0.7) + 0.09 * (5 - math.abs(i - 6))
        return {
            at = { 2.6 * vector.sin(angle), 1.05 * vector.cos(angle) ^ 0.3, 0.04 }, turn = { 0, 0, -angle * 0.85 },
            extrude { outline = { { -0.26, -0.2 }, { 0.26, -0.2 }, { 0.3, reach - 0.35 }, { 0, reach },
                { -0.3, reach - 0.35 } }, depth = long and 0.1 or 0.06, paint = long and "Trim" or "Roofs" },
            bulbs { light = "Sign", color = 2, path = { { 0, 0.3, -0.09 }, { 0, reach - 0.05, -0.09 } },
                spacing = 0.22 },
        }
    end)
end

local function crown()
    local tips = { { -1.45, 0.95 }, { -0.75, 1.2 }, { 0, 1.45 }, { 0.75, 1.2 }, { 1.45, 0.95 } }
    local outline = { { 1.05, 0 }, { -1.05, 0 } }
    for i, tip in ipairs(tips) do
        if i > 1 then table.insert(outline, { (tip[1] + tips[i - 1][1]) * 0.42, 0.6 }) end
        table.insert(outline, tip)
    end
    return {
        at = { 0, 1.3, 0.04 },
        extrude { outline = outline, depth = 0.14, paint = "Trim" },
        shapes.box { size = { 2.3, 0.24, 0.22 }, bevel = 0.06, at = { 0, 0.2, 0 }, paint = "Roofs" },
        list.map(curves.upright(tips), function(tip)
            return {
                shapes.sphere { radius = 0.15, sides = 8, at = tip, paint = "Roofs" },
                bulbs { light = "Sign", color = 2, spacing = 0.22,
                    path = { { tip[1] * 0.65, 0.35, -0.11 }, { tip[1] * 0.95, tip[2] - 0.15, -0.11 } } },
            }
        end),
    }
end

local function wings()
    local feathers = list.times(4, function(i)
        local length = 2.7 - 0.35 * i
        return {
            at = { 0, 0, 0.03 * i }, turn = { 0, 0, 13 * i - 10 },
            extrude { outline = curves.ellipse(length, 0.42, 12), depth = 0.06, at = { length / 2 + 0.1, 0, 0 },
                paint = i % 2 == 1 and "Trim" or "white" },
            bulbs { light = "Sign", color = 2, path = { { 0.7, 0, -0.07 }, { length, 0, -0.07 } }, spacing = 0.3 },
        }
    end)
    return {
        at = { 0, 1.58, 0 }, shapes.mirror(feathers),
        extrude { outline = curves.circle(0.46, 16), depth = 0.2, at = { 0, 0.1, -0.04 }, paint = "Roofs" },
        star { radius = 0.36, at = { 0, 0.1, -0.14 }, paint = "Trim" },
    }
end

local function stars()
    return list.times(5, function(i)
        local away = math.abs(i - 3)
        local radius = 0.85 - 0.21 * away
        return {
            at = { (i - 3) * (1.5 - 0.14 * away), 1.32 + 0.8 * radius - 0.05 * away ^ 2, 0.04 },
            turn = { 0, 0, (3 - i) * 12 },
            star { radius = radius, depth = 0.24, paint = away == 1 and "Roofs" or "Trim" },
            bulbs { light = "Sign", color = 2, points = curves.upright(curves.circle(radius * 0.85, 5), -0.08) },
        }
    end)
end

local function rainbow()
    return list.map({ "Roofs", "Trim", "white" }, function(paint, i)
        local function bow(inset)
            return curves.arc(0, 1.15, 5.3 - 0.62 * i - inset, 3.9 - 0.62 * i - inset, -90, 90, 16)
        end
        local inner = bow(0.62)
        return {
            extrude { outline = list.join(bow(0), list.times(#inner, function(k) return inner[#inner + 1 - k] end)),
                depth = 0.1, at = { 0, 0, 0.04 }, paint = paint },
            i == 1 and bulbs { light = "Sign", color = 2, path = curves.upright(bow(0.31), -0.06), spacing = 0.26 }
                or {},
        }
    end)
end

-- They stand on the sign, whose middle is their origin.
function pieces.crests()
    return { { name = "fan", fan() }, { name = "crown", crown() }, { name = "wings", wings() },
        { name = "stars", stars() }, { name = "rainbow", rainbow() } }
end

local function pole(height)
    return rod { from = { 0, 0, 0 }, to = { 0, height, 0 }, radius = 0.025, paint = "white" }
end

local function balloons()
    local places = { { 0, 1.35, 0.1 }, { -0.42, 0.95, -0.08 }, { 0.42, 1, -0.05 } }
    return list.map({ "Trim", "Roofs", "white" }, function(paint, i)
        return {
            rod { from = { 0, 0, 0 }, to = places[i], radius = 0.012, sides = 3, paint = "white" },
            shapes.sphere { radius = 0.3, sides = 10, scale = { 1, 1.2, 1 }, at = places[i], paint = paint },
        }
    end)
end

local function globe()
    return {
        pole(0.6), shapes.sphere { radius = 0.4, sides = 12, at = { 0, 0.85, 0 }, paint = "Roofs" },
        list.map({ { 0.33, 0.58 }, { 0.43, 0.85 }, { 0.33, 1.12 } }, function(ring)
            return bulbs { light = "Wall", points = curves.level(curves.circle(ring[1], 8), ring[2]) }
        end),
    }
end

local function pinwheel()
    return {
        pole(1), { at = { 0, 1, -0.05 }, shapes.sphere { radius = 0.07, sides = 6, paint = "white" },
            list.times(6, function(i)
                return extrude { outline = { { 0, 0 }, { 0, 0.62 }, { 0.42, 0.36 } }, depth = 0.03,
                    turn = { 0, 0, 60 * i }, paint = list.cycle({ "Roofs", "Trim", "white" }, i) }
            end) },
    }
end

-- They stand on the back wall's pillars; `paint` is that of the pennant.
function pieces.toppers(paint)
    return {
        { name = "pennant", ornaments.pennant({ 0, 0, 0 }, 1.4, paint) },
        { name = "balloons", balloons() },
        { name = "globe", globe() },
        { name = "star", pole(0.7), star { radius = 0.58, at = { 0, 1, 0 }, paint = "Trim" } },
        { name = "pinwheel", pinwheel() },
    }
end

local heart = list.times(24, function(i)
    local angle = 15 * i
    local y = 13 * vector.cos(angle) - 5 * vector.cos(2 * angle) - 2 * vector.cos(3 * angle) - vector.cos(4 * angle)
    return { 0.4 * vector.sin(angle) ^ 3, y / 40 }
end)

local cock = { { -0.06, 0 }, { -0.22, 0.1 }, { -0.27, 0.4 }, { -0.38, 0.43 }, { -0.27, 0.5 }, { -0.22, 0.6 },
    { -0.13, 0.52 }, { -0.08, 0.3 }, { 0.1, 0.28 }, { 0.16, 0.56 }, { 0.42, 0.6 }, { 0.3, 0.48 }, { 0.46, 0.42 },
    { 0.31, 0.35 }, { 0.42, 0.22 }, { 0.26, 0.2 }, { 0.08, 0 } }

-- They stand on the huts' roofs. A ride has one weathercock at most.
function pieces.roofFigures()
    return {
        { name = "finial", ornaments.finial({ 0, 0, 0 }, 0.6) },
        { name = "heart", pole(0.3), extrude { outline = heart, depth = 0.14, at = { 0, 0.62, 0 }, paint = "Roofs" } },
        { name = "weathercock", unique = true, paint = "brass", ornaments.finial({ 0, 0, 0 }, 0.6),
            rod { from = { -0.32, 0.42, 0 }, to = { 0.32, 0.42, 0 }, radius = 0.02 },
            extrude { outline = cock, depth = 0.05, at = { 0, 0.55, 0 } } },
    }
end

return pieces
