-- A scene of one ride on bare ground, with a sun and a camera: what the gallery, the tests and the benchmark load.
local model = require "kit.model"
local rides = require "kit.rides"
local shapes = require "kit.shapes"

return function(name, placement)
    local root, ride = rides.place(name, placement)
    local ground = model.object { name = "Ground", at = root.position,
        shapes.disc { radius = 600, at = { 0, -0.02, 0 }, paint = "grass" },
        shapes.disc { radius = 19, sides = 48, paint = "asphalt" },
    }
    ground:add(NavSurface { size = { 38, 1, 38 }, center = { 0, -0.5, 0 } })
    local scene = {
        root, ground,
        Object "Sun" { rotation = { 38, 32, 0 }, Light { type = "Sun", color = "#fff3df", shadows = "Soft" },
            Atmosphere { sky = Material { shader = "Sky" } } },
        Object "Camera" { tag = "MainCamera", position = { -14, 7, -24 }, rotation = { 4, 30, 0 },
            Camera { nearPlane = 0.08 }, PostProcessing {}, VolumetricLightEffect {} },
    }
    return scene, ride
end
