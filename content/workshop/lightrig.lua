-- A page of the tools: the older light panel, with two small stages to work it on, and four lamps that play by
-- themselves. The panel takes over the state of the stage that is chosen.
local describe = require("kit.ride").describe
local lamps = require "kit.fittings.lamps"
local lightpanel = require "kit.lightpanel"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local presets = require "resources.MultiColorList"
local shapes = require "kit.shapes"
local ui = require "kit.ui"

local function buildStage(ride)
    local function post(x, group)
        return {
            shapes.rod { from = { x, 0, -1.6 }, to = { x, 2.9, -1.6 }, radius = 0.05, paint = "iron" },
            shapes.mount { kind = "floodlight", group = group, at = { x, 2.6, -1.4 }, aim = { x / 2, 1, 1 } },
            ornaments.cageLight({ x, 2.4, 0.95 }, group),
        }
    end
    ride:part { name = "Stage", post(-1.1, 0), post(1.1, 1),
        shapes.box { size = { 3, 2.8, 0.1 }, at = { 0, 1.4, 1 } },
        shapes.sphere { radius = 0.5, at = { 0, 0.5, 0 } } }
end

local function stage(id, name, position)
    local ride = describe { id = id, name = name, theme = "cosmos", build = buildStage }
    lamps(ride)
    for _, mount in ipairs(ride:mountsFor "floodlight") do mount.light.range = 6 end
    ride.root.position = position
    ride.root:add(Ride { rideId = ride.id }, RideCommandExecuter {})
    return ride.root
end

local function footlights()
    local spots = list.times(4, function() return Light { intensity = 2, range = 2.5 } end)
    return Object "Footlights" {
        position = { 0, 0.6, -9 }, LightController { spots = spots },
        list.map(spots, function(light, i) return Object "Footlight" { position = { 2 * i - 5, 0, 0 }, light } end),
    }
end

local function preview(steps)
    return Template(ui.row "Preview" {
        margin = 5, spacing = 2,
        list.times(steps, function() return ui.box "Step" { growX = 1, RawImage { radius = 4 } } end),
    })
end

-- The button, and the sub-tab that it opens.
local function presetChoice()
    local tab, group = SubTabItem {}, ToggleGroup {}
    local button = ui.button "Presets" { icon = "right", term = "lights/presets", align = "Left",
        onClick = Call(tab, "Toggle") }
    button:add(TabButtonState {
        arrowPanel = button:find "Icon", arrowRight = "art/icons/right", arrowDown = "art/icons/down",
    })
    return button, ui.grid "Preset list" {
        columns = 3, cellSize = { 0, ui.theme.touch }, spacing = 4, tab, group,
        list.times(#presets, function(i) return lightpanel.ringed("Preset " .. i, group) end),
    }
end

local panel = LightsGUI { presetList = "MultiColorList", color2Preview = preview(2), color3Preview = preview(3) }
local controls, presetButton, presetList = lightpanel.controls(panel), presetChoice()
panel.targetPanelChangeColors, panel.changeToggle = presetList, controls.change
panel.lightIntensitySlider = controls.intensity:find "Intensity"
panel.colorChangeSpeedSlider = controls.changeSpeed:find "Change interval"
panel.strobeSpeedSlider = controls.strobeSpeed:find "Strobe speed"

local left, right = stage("left", "Left stage", { -2.4, 0, -6.2 }), stage("right", "Right stage", { 4.4, 0, -6.2 })
local switcher = DebugChangeRide {}
local function operate(root)
    return ui.button("Operate " .. root.name) {
        text = root.name, growX = 1, onClick = Call(switcher, "switchride", root:get "Ride"),
    }
end

return Object "Light rig" {
    active = false, position = { 0, 0, 0 }, ObjectSwitch {}, left, right, footlights(),
    ui.canvas { panel, switcher, ui.panel {
        at = "TopLeft", margin = ui.theme.margin, width = 320, spacing = 4,
        ui.row { operate(left), operate(right) },
        controls.colors, controls.intensity, controls.change, controls.changeSpeed, presetButton, presetList,
        controls.strobe, controls.strobeSpeed,
    } },
}
