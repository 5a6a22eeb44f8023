-- The park's own paints, on top of the kit's. Besides the names below, "matte #RRGGBB" is a dull surface,
-- and "lit #RRGGBB" shows from both sides and glows a little at night, as canvas and stalls do among their bulbs.

local function ground(name, tiling)
    return Material { name = name, texture = "art/park/" .. name, smoothness = 0.12, detail = "art/park/wear",
        detailTiling = { tiling, tiling } }
end

local materials = {
    matte = require("kit.paints").canvas.material,
    lit = Material { name = "Lit", smoothness = 0.35, doubleSided = true, glow = 0.4 },
    lamp = Material { name = "Lamp", smoothness = 0.8, glow = 5 },
    pictures = Material { name = "Stall pictures", texture = "art/park/stalls", smoothness = 0.3,
        glowPower = 0.22 },
    house = Material { name = "House", texture = "art/park/house", emissionMap = "art/park/house-lights",
        smoothness = 0.1, glow = 4 },
    fence = Material { name = "Fence", texture = "art/park/fence", blend = "Cutout", doubleSided = true,
        smoothness = 0.2 },
    lawn = ground("grass", 0.07),
    paving = ground("paving", 0.05),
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
    paints.bulbs[name] = Material { name = "Bulbs " .. name, shader = "Emissive Color", color = color,
        glow = 1.3 }
end

-- The component that makes signs, canvas, lanterns and windows glow in the late evening.
function paints.nightGlow()
    return ActivateNightEmissionMaps { emissionColor = "#d8c4a0",
        emissionMaterials = { materials.lit, materials.lamp, materials.pictures, materials.house } }
end

return paints
