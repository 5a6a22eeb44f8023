-- What a shape's `paint` may name, besides "#RRGGBB" for lacquer. Paints share a few materials and differ by vertex
-- colour, so that a part costs few draw calls.
local lacquer = Material { name = "Lacquer", smoothness = 0.72 }
local matte = Material { name = "Matte", smoothness = 0.25 }
local metal = Material { name = "Metal", metallic = 0.85, smoothness = 0.75 }

return {
    lacquer = { material = lacquer },
    white = { material = lacquer, color = "#f4f3ee" },
    iron = { material = lacquer, color = "#3a3e48" },
    chrome = { material = metal, color = "#eef1f6" },
    brass = { material = metal, color = "#ffc95c" },
    aluminium = { material = matte, color = "#b9bec7" },
    canvas = { material = matte, color = "#fff6e2" },
    grass = { material = matte, color = "#6f9e4c" },
    asphalt = { material = matte, color = "#8d8981" },
    rubber = { material = matte, color = "#1c1d22" },
    upholstery = { material = matte, color = "#2b2733" },
    glass = { material = Material { name = "Glass", blend = "Transparent", color = "#8fc4dc1c", smoothness = 0.95 } },
    treadPlate = { material = Material { name = "Tread plate", texture = "art/surfaces/tread-plate",
        smoothness = 0.4 } },
}
