-- What the stalls sell: `design(name)` makes a product, with its origin in the fist that holds it.
local list = require "kit.list"
local wardrobe = require "kit.people.wardrobe"

local function stick(from, to, radius, color)
    return Cylinder { radius = radius, height = to - from, sides = 4, position = { 0, (from + to) / 2, 0 },
        color = color }
end

local function ball(radius, y, color, scale)
    return Sphere { radius = radius, sides = radius > 0.1 and 10 or 6, position = { 0, y, 0 }, color = color,
        scale = scale }
end

local function cup(bottom, top, height, color)
    return Cylinder { radius = bottom, topRadius = top, height = height, sides = 6,
        position = { 0, height * 0.3, 0.03 }, color = color }
end

local bright = wardrobe.colors { "#f0383c", "#ffc928", "#2f8ff0", "#3fc45a", "#f06ac0" }

-- { hold type, shapes, colours to draw from }
local designs = {
    IceCream = { "Stick", { Lathe { sides = 6, profile = { { 0, -0.05 }, { 0.04, 0.1 } }, color = "#d9a05a" },
        ball(0.048, 0.12, "#fff3d6"), ball(0.043, 0.18, "#f58aa8") } },
    CandyFloss = { "Stick", { stick(-0.06, 0.15, 0.007, "#f5efe0"), ball(0.12, 0.25, "#ffb3d9", { 1, 1.25, 1 }) } },
    Popcorn = { "Boxed", { cup(0.055, 0.085, 0.18, "#e2453c"), { position = { 0, 0, 0.03 },
        ball(0.078, 0.15, "#fff0b8", { 1, 0.6, 1 }) } } },
    Pizza = { "Flat", { position = { 0, 0.04, 0.03 }, Disc { radius = 0.13, sides = 8, color = "#fafafa" },
        Lathe { sides = 2, from = -28, to = 28, profile = { { 0.2, 0 }, { 0.19, 0.025 }, { 0, 0.012 } },
            position = { 0, 0, -0.09 }, color = "#f0a238" } } },
    Sausage = { "Food", { position = { 0, 0.05, 0.02 }, rotation = { 20, 0, 0 },
        ball(0.04, 0, "#e0b070", { 1, 2, 1 }), stick(-0.11, 0.13, 0.02, "#a8482a") } },
    Lemonade = { "Drinking", { cup(0.035, 0.048, 0.14, "#ffe45c"), { position = { 0.01, 0, 0.03 },
        stick(0.1, 0.2, 0.006, "#e2453c") } } },
    Cola = { "Bottled", { Lathe { sides = 6, color = "#4a2418", position = { 0, 0, 0.03 },
        profile = { { 0, -0.06 }, { 0.034, -0.06 }, { 0.034, 0.08 }, { 0.013, 0.17 }, { 0, 0.17 } } },
        cup(0.037, 0.037, 0.06, "#e2453c") } },
    Balloon = { "Ballon", { stick(-0.05, 0.9, 0.004), ball(0.2, 1.12, nil, { 1, 1.2, 1 }) }, bright },
    Umbrella = { "Umbrella", { stick(-0.08, 0.85, 0.009, "#505050"), Lathe { sides = 8, faceted = true,
        profile = { { 0, 0.8 }, { 0.52, 0.62 }, { 0.33, 0.8 }, { 0, 0.88 } } } }, bright },
    Chip = { "Flat", { Box { size = { 0.07, 0.09, 0.01 }, position = { 0, 0.06, 0.02 }, color = "#ffd23c" } } },
}

local function design(name)
    local holdType, shapes, colors = table.unpack(designs[name] or error("no product is called " .. name))
    local renderer = JointedRenderer { surface = wardrobe.surface, castShadows = false,
        parts = { { mesh = Mesh(list.merge(shapes)), slot = 0 } }, bounds = { center = { 0, 0.6, 0 }, size = 1.6 } }
    local product = Object(name) { renderer, ProductDefinition { type = holdType },
        colors and ChooseRandomMaterialForRenderer { materialsToChooseFrom = colors,
            renderersToChooseFor = { renderer } },
    }
    if name == "Chip" then
        -- Chip collectors notice it by this.
        product.layer = "Chips"
        product:add(SphereCollider { radius = 0.05, isTrigger = true })
    end
    return product
end

-- The templates, by name. Each is a file of its own, which is read once and then shared by every scene. A template
-- written here would be made anew in each scene that sells it, and the copies in the visitors' hands would keep all
-- the templates of every plot that they were bought in for as long as they are held.
local products = {}
for name in pairs(designs) do
    products[name] = Template("kit/people/product/" .. name)
end

return { design = design, templates = products }
