-- The jingle tab, with the horn. On the fairground it follows the operator from ride to ride.
local ui = require "kit.ui"

local function paged(grid)
    return ui.column "Pages" {
        PartPickerPageSystem {},
        ui.row "Page controls" {
            fill = false, align = "Center", ui.button "PageDown" { icon = "left" },
            ui.label "PageText" { width = 44, align = "Center" }, ui.button "PageUp" { icon = "right" },
        },
        grid,
    }
end

return function(display)
    local grid = ui.grid "Jingle buttons" { columns = 3, cellSize = { 0, 48 }, spacing = 6 }
    local horn = display:run(KLT4_HornGUI {})
    display:tab {
        name = "Jingles", icon = "bell", term = "sound/jingles", order = 50, width = 360,
        display.fairground and paged(grid) or grid,
        ui.button "Horn" { icon = "horn", term = "sound/horn", style = "primary",
            PointerRelay { onDown = Call(horn, "PlayHorn"), onUp = Call(horn, "EndHorn") } },
    }
    display:run((display.fairground and JingleTabGenerator or KLT4_JinglesGenerator) {
        targetPanel = grid, jingleButtonPrefab = Template(ui.toggle "Jingle" { text = "", fontSize = 13 }),
    })
end
