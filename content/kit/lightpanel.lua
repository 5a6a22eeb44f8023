-- The controls that both panels for a ride's spotlights have.
local list = require "kit.list"
local ui = require "kit.ui"
local merge = require("kit.ui.node").merge
local color = ui.theme.color

local singles, duals = require "resources.SingleColorList", require "resources.DualColorList"

local lightpanel = {}

-- A toggle with a ring round its items while it is on.
function lightpanel.ringed(name, group, items)
    return ui.image(name) {
        height = ui.theme.touch, preferredWidth = 0, growX = 1, radius = 12, outline = 2, Toggle { group = group },
        StateColors { normal = color.clear, hovered = "#FFFFFF60", lit = color.text }, items,
    }
end

local function swatches(name, colors, firstKey, group, face)
    return ui.row(name) { spacing = 4, list.times(#colors, function(i)
        local key = tostring(firstKey + i - 1)
        return lightpanel.ringed("Light " .. key, group, {
            face(),
            ui.label "Key" { text = key, font = ui.theme.font.bold, fontSize = 13, color = "#151929", align = "Center" },
        })
    end) }
end

local function sliderRow(term, name, options)
    return ui.labelled { term = term, labelWidth = 96, height = 36, ui.slider(name)(merge(options, { growX = 1 })) }
end

-- Fills in the fields that `panel`, a KLT4_LightControls or a LightsGUI, shares with the other, and returns the
-- controls: { colors, intensity, change, changeSpeed, strobe, strobeSpeed }, and `group`, the colours' toggle group.
function lightpanel.controls(panel)
    -- The colour change is one more choice among the colours.
    local group = ToggleGroup { allowAllOff = true }
    panel.singleColorList, panel.dualColorList = "SingleColorList", "DualColorList"
    panel.targetPanelSingleColors = swatches("Single colors", singles, 1, group, function()
        return ui.image "Color" { margin = 4, radius = 8 }
    end)
    panel.targetPanelDualColors = swatches("Dual colors", duals, #singles + 1, group, function()
        return ui.box "Stripes" { margin = 4, RawImage { radius = 8 } }
    end)
    panel.strobeToggle = ui.switch "Strobe" { term = "lights/strobe", onValueChanged = Call(panel, "changeStrobeMode") }

    return {
        group = group,
        colors = ui.column "Colors" { spacing = 4, group, panel.targetPanelSingleColors, panel.targetPanelDualColors },
        intensity = sliderRow("lights/intensity", "Intensity",
            { maxValue = 2, value = 1, onValueChanged = Call(panel, "changeIntensity") }),
        change = ui.switch "Color change" {
            term = "lights/change", group = group, onValueChanged = Call(panel, "changeChangeMode"),
        },
        changeSpeed = sliderRow("lights/interval", "Change interval",
            { minValue = 0.1, maxValue = 2.5, value = 1, onValueChanged = Call(panel, "changeChangeSpeed") }),
        strobe = panel.strobeToggle,
        strobeSpeed = sliderRow("lights/speed", "Strobe speed",
            { maxValue = 0.2, onValueChanged = Call(panel, "changeStrobeSpeed") }),
    }
end

return lightpanel
