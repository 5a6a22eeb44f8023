-- The park's own paints, on top of the kit's. Besides the names below, "matte #RRGGBB" is a dull surface,
-- "cloth #RRGGBB" canvas that shows from both sides, and "lit #RRGGBB" whatever stands in a lamp's light at night.
local list = require "kit.list"

local function ground(name, tiling)
    return Material { name = name, texture = "art/park/" .. name, smoothness = 0.12, detail = "art/park/wear",
        detailTiling = { tiling, tiling } }
end

local materials = {
    matte = require("kit.paints").canvas.material,
    cloth = Material { name = "Cloth", smoothness = 0.15, doubleSided = true },
    lit = Material { name = "Lit", smoothness = 0.5 },
    lamp = Material { name = "Lamp", smoothness = 0.8, glow = 5 },
    pictures = Material { name = "Stall pictures", texture = "art/park/stalls", smoothness = 0.3, glow = 1.3 },
    house = Material { name = "House", texture = "art/park/house", emissionMap = "art/park/house-lights",
        smoothness = 0.1, glow = 4 },
    fence = Material { name = "Fence", texture = "art/park/fence", blend = "Cutout", doubleSided = true,
        smoothness = 0.2 },
    lawn = ground("grass", 0.07),
    paving = ground("paving", 0.09),
}

local paints = {}

paints.byName = setmetatable({}, {
    __index = function(_, name)
        local kind, color = name:match("^(%a+) ?(.*)$")
        return materials[kind] and { material = materials[kind], color = color ~= "" and color or nil }
    end,
})

-- Materials of the strings of bulbs, by the name that `shapes.bulbs` gives as its `light`.
paints.bulbs = {}
for name, color in pairs { warm = "#ffd489", red = "#ff4a4a", green = "#58e07a", blue = "#58a8ff" } do
    paints.bulbs[name] = Material { name = "Bulbs " .. name, shader = "Emissive Color", color = color }
end

-- The component that makes signs, canvas, lanterns and windows glow in the late evening.
function paints.nightGlow()
    local function glow(color, names)
        return ActivateNightEmissionMaps { emissionColor = color,
            emissionMaterials = list.map(names, function(name) return materials[name] end) }
    end
    return { glow("#d8c4a0", { "lit", "lamp", "pictures", "house" }), glow("#8a7458", { "cloth" }) }
end

return paints
