-- The lamps, all switched off, and what drives them: a spotlight in a housing on each "floodlight" mount, a glass that
-- shines with its group on each "cageLight", and a warm glow for the night at each "lantern" and "boothLight".
-- Records `mount.light`, a floodlight's `mount.body` and `mount.spot`, and `ride.spotlights`, their controller.
local list = require "kit.list"
local model = require "kit.model"
local shapes = require "kit.shapes"
local vector = require "kit.vector"

local function glass(name, color)
    return Material { name = name, shader = "Emissive Color", color = color, emissionGain = 0, glow = 5 }
end

-- Every ride makes its own copies of these as it starts.
local cageGlass = glass("Cage glass", "#d8dce4")
local lenses = list.map({
    { "STROBE", "#3cffff" }, { "YELLOW", "#ffeb04" }, { "RED", "#ff0000" }, { "MAGENTA", "#ff00ff" },
    { "BLUE", "#8080ff" }, { "GREEN", "#00ff00" }, { "WHITE", "#ffffff" },
}, function(lens) return { colorName = lens[1], material = glass("Lens " .. lens[1], lens[2]) } end)

local _, housing = model.object({
    shapes.box { size = { 0.46, 0.42, 0.22 }, bevel = 0.04, at = { 0, 0, -0.11 }, paint = "iron" },
    shapes.box { size = { 0.05, 0.2, 0.05 }, at = { 0, 0.25, -0.11 }, paint = "iron" },
    shapes.cylinder { radius = 0.2, topRadius = 0.17, height = 0.04, sides = 12, at = { 0, 0, 0.02 },
        turn = { 90, 0, 0 }, paint = "rim" },
}, { rim = { material = cageGlass } })

-- The first lens sits in the middle, and the others round it.
local function lens(entry, i)
    local at = vector.polar(i == 1 and 0 or 0.115, 60 * i)
    return Bulbs { points = { { at[1], at[3], 0.05 } }, radius = 0.05, material = entry.material }
end

local function floodlight(mount)
    mount.body = mount.object:add(Object "Body" {
        MeshRenderer { mesh = housing.renderer.mesh, materials = housing.renderer.materials, castShadows = false },
        RideSingleCageLightHinter { myGroup = mount.group },
    })
    mount.object:add(Object "Lenses" { list.map(lenses, lens) })
    mount.light = Light { type = "Spot", intensity = 1.7, range = 28, spotAngle = mount.beam and 62 or 100,
        beam = mount.beam, enabled = false }
    mount.spot = mount.object:add(Object "Spot" {
        position = { 0, 0, 0.05 }, mount.light, RideLightInformation { group = mount.group }, SettingBasedLight {},
    })
end

return function(ride)
    for _, mount in ipairs(ride:mountsFor "floodlight") do floodlight(mount) end
    for _, mount in ipairs(ride:mountsFor "cageLight") do
        mount.object:add(RideSingleCageLightHinter { myGroup = mount.group },
            Bulbs { points = { { 0, 0, 0 } }, radius = 0.1, material = cageGlass })
    end
    for _, mount in ipairs(list.join(ride:mountsFor "lantern", ride:mountsFor "boothLight")) do
        mount.light = mount.object:add(Light { color = "#ffd9a6", range = mount.range, enabled = false },
            SettingBasedLight {})
    end

    -- The lamp bodies come first, so that they are listening when the controller sets its first colours. The strobe
    -- begins at the slow end of its slider.
    ride.spotlights = RideLightsController {}
    ride.root:add(
        CreateRideFloodlightMaterialsAccordingToSpotlights { colorMapping = lenses },
        RideSingleCageLightController { originalMaterial = cageGlass },
        ride.spotlights, RideSpotlightsLightChange {}, RideSpotlightsStrobo { waitInterval = 0.2001 })
end
