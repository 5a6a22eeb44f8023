-- The lamps, all switched off: a housing and a spotlight on each "floodlight" mount, and a warm glow for the night at
-- each "lantern" and "boothLight". Records `mount.light`, and a floodlight's `mount.body` and `mount.spot`.
local list = require "kit.list"
local model = require "kit.model"
local shapes = require "kit.shapes"

return function(ride)
    local _, housing = model.object {
        shapes.box { size = { 0.46, 0.42, 0.22 }, bevel = 0.04, at = { 0, 0, -0.11 }, paint = "iron" },
        shapes.box { size = { 0.05, 0.2, 0.05 }, at = { 0, 0.25, -0.11 }, paint = "iron" },
        shapes.disc { radius = 0.18, sides = 12, at = { 0, 0, 0.005 }, turn = { 90, 0, 0 }, paint = "white" },
    }
    for _, mount in ipairs(ride:mountsFor "floodlight") do
        mount.body = mount.object:add(Object "Body" {
            MeshRenderer { mesh = housing.renderer.mesh, materials = housing.renderer.materials } })
        mount.light = Light { type = "Spot", color = "#fff0d8", range = 30, spotAngle = 85, enabled = false }
        mount.spot = mount.object:add(Object "Spot" { position = { 0, 0, 0.05 }, mount.light, SettingBasedLight {} })
    end
    for _, mount in ipairs(list.join(ride:mountsFor "lantern", ride:mountsFor "boothLight")) do
        mount.light = mount.object:add(Light { color = "#ffd9a6", range = mount.range, enabled = false },
            SettingBasedLight {})
    end
end
