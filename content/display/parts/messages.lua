-- What any tab may use to speak to the operator: the bubble "TooltipItem", and the popup above everything.
local bubbles = require "display.bubbles"
local ui = require "kit.ui"

local function popup()
    local function button(name, style)
        return ui.button(name) { text = "", style = style, active = false, growX = 1, preferredWidth = 0 }
    end
    local dialog = ui.backdrop "Dialog" {
        active = false,
        ui.panel "Body" {
            at = "Center", width = 440, padding = 24, spacing = 20, color = ui.theme.color.popup,
            ui.row {
                spacing = 16, fill = false, ui.icon { icon = "warning", size = 36, color = ui.theme.color.accent },
                ui.label "DescriptionText" { fontSize = 17, growX = 1, preferredWidth = 0 },
            },
            ui.row "Choices" {
                spacing = 12, button("ButtonTemplate", "normal"), button("InfoActionButtonTemplate", "primary"),
                button("WarningActionButtonTemplate", "danger"),
            },
        },
    }
    return ui.box "Popup" { FullscreenPopup { searchArea = dialog }, dialog }
end

return function(display)
    display:add("overlay", bubbles.text("TooltipItem", ControllTooltipHandler {}, { 0, 48 }), 10)
    display:add("overlay", popup(), 100)
end
