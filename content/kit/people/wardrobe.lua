-- The colours that people come in, and what they have on their heads.
local anatomy = require "kit.people.anatomy"
local list = require "kit.list"
local round = anatomy.round

local wardrobe = {}

-- All people are drawn with this; the other materials only lend it their colours.
wardrobe.surface = Material { name = "People", smoothness = 0.18 }

function wardrobe.colors(colors)
    return list.map(colors, function(color) return Material { color = color } end)
end

wardrobe.skins = wardrobe.colors { "#f6cfae", "#f0be98", "#e8b088", "#d29a6c", "#ac7248", "#80502f" }
wardrobe.tops = wardrobe.colors { "#e2453c", "#f28a2e", "#f6c933", "#63b54b", "#1fa39a", "#3d8fe0", "#2c4fa3",
    "#8d58c4", "#ef7fb0", "#f3efe6", "#9aa3ad", "#a82646", "#9bd7ee" }
wardrobe.trousers = wardrobe.colors { "#33507e", "#4a70a6", "#252c42", "#34343c", "#b8a27a", "#6b5138", "#59684a" }
wardrobe.shoes = wardrobe.colors { "#f0efea", "#2a2626", "#6a4328", "#c23a34" }
wardrobe.hairColors = wardrobe.colors { "#231c1a", "#3f2a1e", "#6a4224", "#a4682c", "#e0b85c", "#b2461e", "#c4c2be" }

-- Tipped back, so that it leaves the face free and reaches down to the nape.
local function scalp(radius, tilt)
    local profile = list.map({ { 0.98, -0.12 }, { 0.94, 0.45 }, { 0.58, 0.9 }, { 0, 1.04 } }, function(point)
        return { point[1] * radius, point[2] * radius }
    end)
    return { rotation = { -tilt, 0, 0 }, position = { 0, 0.016, -0.002 }, round(8, profile) }
end

-- Falls round the back and the sides, `length` below the middle of the skull.
local function curtain(length)
    return Lathe { sides = 5, from = 62, to = 298, crease = 100,
        profile = { { 0.09, 0.06 }, { 0.07, -length }, { 0.148, 0.02 - length }, { 0.138, 0.06 } } }
end

local function quiff()
    return { position = { 0.025, 0.105, 0.075 }, rotation = { 0, 0, -14 },
        round(5, { { 0, -0.035 }, { 0.085, 0 }, { 0, 0.04 } }, 0.7) }
end

local function tuft(radius, length, position, pitch)
    return { position = position, rotation = { pitch, 0, 0 },
        round(5, { { 0, -length }, { radius, -length * 0.2 }, { radius * 0.8, radius * 0.6 }, { 0, radius } }) }
end

local function cap()
    local peak = { { -0.1, 0.06 }, { -0.075, 0.21 }, { 0.075, 0.21 }, { 0.1, 0.06 } }
    return { { position = { 0, 0.05, 0 }, scale = { 1, 0.8, 1 }, scalp(0.136, 8) },
        Extrude { outline = peak, depth = 0.012, position = { 0, 0.07, 0 }, rotation = { 92, 0, 0 },
            color = "#d0d0d0" },
        { color = "#40342c", Lathe { sides = 4, from = 80, to = 280,
            profile = { { 0.112, -0.06 }, { 0.13, 0.06 } } } } }
end

local function brimmedHat()
    return { rotation = { -10, 0, 0 },
        Lathe { sides = 8, profile = { { 0.1, 0.055 }, { 0.21, 0.05 }, { 0.125, 0.075 }, { 0.11, 0.17 },
            { 0, 0.18 } } } }
end

-- About the middle of the skull.
wardrobe.cap = Mesh { cap() }

-- A template for SpawnRandomObject, which draws its own colour.
local function headwear(name, mesh, colors)
    local renderer = JointedRenderer { surface = wardrobe.surface, parts = { { mesh = mesh, slot = 0 } },
        bounds = { size = 0.6 }, castShadows = false }
    return Template(Object(name) { renderer,
        ChooseRandomMaterialForRenderer { materialsToChooseFrom = colors, renderersToChooseFor = { renderer } } })
end

local hair = wardrobe.hairColors
wardrobe.headwear = {
    short = headwear("Short hair", Mesh { scalp(0.136, 40), quiff() }, hair),
    curly = headwear("Curly hair", Mesh { position = { 0, 0.012, -0.014 }, scalp(0.162, 34) }, hair),
    long = headwear("Long hair", Mesh { scalp(0.138, 28), curtain(0.19) }, hair),
    ponytail = headwear("Ponytail", Mesh { scalp(0.136, 38), tuft(0.05, 0.22, { 0, 0.06, -0.155 }, 14) }, hair),
    cap = headwear("Cap", wardrobe.cap, wardrobe.tops),
    hat = headwear("Hat", Mesh { brimmedHat() }, wardrobe.colors { "#e9d08e", "#f3efe6", "#5b4a3c" }),
}

return wardrobe
