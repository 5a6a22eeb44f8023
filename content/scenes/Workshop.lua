-- For developers: a yard at dusk that shows one exhibit for each file in workshop/. A file returns an object, or a list
-- of objects. An object without a position gets the next place on a ring round the carousel, 13 m out, and shows
-- the camera its -z side.
local scene = {
    Object "Air" { Atmosphere { sky = Material { shader = "Sky", nightBlend = 0.17 } } },
    Object "Sun" { rotation = { 17, -52, 0 }, Light { type = "Sun", color = "#FFB070", shadows = "Soft" } },
    Object "Camera" {
        tag = "MainCamera", position = { 0, 4.6, -19 }, rotation = { 3, 0, 0 },
        Camera { fieldOfView = 50 }, PostProcessing {}, VolumetricLightEffect {}, AudioListener {},
    },
    Object "Ground" {
        MeshRenderer {
            castShadows = false,
            material = Material { smoothness = 0.1 },
            mesh = Mesh {
                Lathe { profile = { { 900, 0 }, { 17, 0 } }, sides = 48, color = "#5F8F45" },
                Torus { radius = 17, tubeRadius = 0.12, sides = 48, color = "#D8D2C4" },
                Disc { radius = 17, sides = 48, color = "#A9A195" },
            },
        },
    },
}

-- Left and right in turn, from the sides to the back, so that the carousel hides as few as it can.
local places = 0
local function place(exhibit)
    if not exhibit.position then
        local angle = (75 - 17 * (places // 2)) * (places % 2 == 0 and 1 or -1)
        exhibit.position = { 13 * math.sin(math.rad(angle)), 0, 13 * math.cos(math.rad(angle)) }
        exhibit.rotation = exhibit.rotation or { 0, angle / 2, 0 }
        places = places + 1
    end
    scene[#scene + 1] = exhibit
end

for _, name in ipairs(modules_in "workshop") do
    local exhibits = require(name)
    for _, exhibit in ipairs(exhibits.class and { exhibits } or exhibits) do place(exhibit) end
end
return scene
