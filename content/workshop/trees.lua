-- A belt of trees that closes the view: many copies of two levels of detail.
local leaves = { Material { color = "#4F8A3C", smoothness = 0.1 }, Material { color = "#6C9E3F", smoothness = 0.1 },
                 Material { color = "#3C7544", smoothness = 0.1 } }
local bark = Material { color = "#6B4A32", smoothness = 0.1 }

local function treeMesh(sides)
    return Mesh {
        Sphere { radius = 2.3, sides = sides, position = { 0, 4.6, 0 }, scale = { 1, 1.15, 1 } },
        Sphere { radius = 1.6, sides = sides, position = { 1.5, 3.6, 0.3 } },
        Sphere { radius = 1.4, sides = sides, position = { -1.4, 3.4, -0.5 } },
        Cylinder { slot = "bark", radius = 0.3, topRadius = 0.2, height = 3, sides = 6, position = { 0, 1.5, 0 } },
    }
end
local fine, coarse = treeMesh(12), treeMesh(7)

local belt = Object "Trees" { position = { 0, 0, 0 } }
for i = 1, 110 do
    local angle, distance = math.rad(i * 137.5), 48 + 45 * math.random()
    local near = MeshRenderer { mesh = fine, materials = { leaves[i % 3 + 1], bark } }
    local far = MeshRenderer { mesh = coarse, materials = near.materials }
    belt:add(Object "Tree" {
        position = { distance * math.sin(angle), 0, distance * math.cos(angle) },
        rotation = { 0, 360 * math.random(), 0 }, scale = 0.8 + 0.6 * math.random(),
        near, far, LodGroup { { screenHeight = 0.15, renderers = { near } }, { screenHeight = 0, renderers = { far } } },
    })
end
return belt
