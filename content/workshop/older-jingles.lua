-- The older jingle player with its list. It is a page of the tools, and shows when its tab is chosen.
local ui = require "kit.ui"

local list = ui.column "Jingle list" { spacing = 4 }
local element = Template(ui.column "Jingle" {
    spacing = 4,
    ui.toggle "Button" { height = 40, width = 188, ui.label "Jingle Name" { color = "#FFFFFF", StateColors(ui.theme.style.normal.ink) } },
    ui.divider "Trennstrich" {},
})

return Object "OlderJingles" {
    active = false, position = { 0, 4, -16 }, ObjectSwitch {},
    JingleController { jinglesLocationTransform = ".", availableJingles = {
        { clip = "sound/jingles/Siren", isLooping = true }, { clip = "sound/jingles/Fanfare" },
        { clip = "sound/jingles/Roll up" },
    } },
    ui.canvas "Jingle panel" {
        ui.panel { at = "Right", margin = ui.theme.margin, width = 220, list,
            JingleGUI { elementTemplate = element, targetContainer = list } },
    },
}
