-- The top right corner: the player's points, and the button of the menu.
local settingsScreen = require "display.settings"
local ui = require "kit.ui"
local widgets = require "flow.widgets"

return function(display)
    local object, menu = require(display.fairground and "flow.pause-menu" or "flow.ingame-menu")(settingsScreen)
    display:add("overlay", object, 80)
    display:add("topRight", widgets.points {}, 80)
    display:add("topRight", ui.button "Menu" {
        icon = "menu", style = "floating", radius = 22,
        -- A ticket's menu drops to where the sidebar has its sheets.
        onClick = display.fairground and Call(menu, "TogglePause")
            or { Call(display.sidebar, "CloseAllTabs"), Call(menu, "Toggle") },
    }, 90)
end
