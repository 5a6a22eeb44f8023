-- Trees and bushes, with faceted crowns.
local list = require "kit.list"
local prop = require "kit.park.prop"
local shapes = require "kit.shapes"

local function turned(profile, sides, color)
    return shapes.lathe { profile = profile, sides = sides, faceted = true, crease = 0, paint = "matte " .. color }
end

local function crown(at, radius, color, sides)
    return { at = at, scale = radius, turn = { at[1] * 9, at[2] * 70, at[3] * 9 },
        turned({ { 0, -0.8 }, { 0.9, -0.4 }, { 0.92, 0.4 }, { 0, 0.95 } }, sides or 6, color) }
end

local function trunk(height, sides) return turned({ { 0.36, 0 }, { 0.2, height } }, sides, "#6b4a32") end

local function tree(name, near, far)
    return prop.define { name = name, blocks = { size = { 0.6, 2, 0.6 }, center = { 0, 1, 0 } },
        parts = { { to = 65, shadow = true, near }, { from = 65, to = 650, far } } }
end

local function leafy(name, dark, light)
    return tree(name, { trunk(4, 5), crown({ 0.1, 6.6, 0 }, 2.7, light), crown({ 1.6, 4.8, 0.7 }, 2, dark),
        crown({ -1.6, 5, 0.6 }, 2.1, light), crown({ 0, 4.6, -1.6 }, 1.9, dark) },
        { trunk(3.4, 3), crown({ 0.1, 5.8, 0 }, 3.4, light, 5) })
end

local function tiers(count, sides)
    return list.times(count, function(i)
        local share = (i - 1) / count
        return turned({ { 2.7 - 2 * share, 1.5 + 8 * share }, { 0, math.min(11, 2.5 + 8 * share + 11 / count) } },
            sides, i % 2 == 0 and "#37774c" or "#2d6843")
    end)
end

return {
    leafy("Lime", "#4d8c38", "#69a844"),
    tree("Fir", { trunk(3, 5), tiers(4, 7) }, { trunk(2, 3), tiers(2, 5) }),
    leafy("Oak", "#38732f", "#4a8a3a"),
    leafy("Maple", "#8fa336", "#b0b542"),
    bush = prop.define { name = "Bush", blocks = { size = { 2, 2, 1.4 } }, parts = {
        { to = 70, crown({ 0.4, 0.5, 0 }, 0.95, "#3f8238", 5), crown({ -0.6, 0.4, 0.1 }, 0.7, "#d9709c", 5) } } },
}
