-- The menu over a ticket's ride. `settingsScreen(onClose)` builds the settings; the menu drops from below the top right
-- corner, where the display puts a button that calls Toggle. Returns the object and its KLT4_InGameMenu.
local ui = require "kit.ui"

return function(settingsScreen)
    local menu = KLT4_InGameMenu {}
    local toggle = Call(menu, "Toggle")
    menu.menuTransform = ui.panel "Menu panel" {
        at = "TopRight", width = 250, margin = { ui.theme.margin, 68 }, padding = 12, color = ui.theme.color.popup,
        ui.button "Resume" { icon = "play", term = "menu/resume", align = "Left", style = "primary", onClick = toggle },
        ui.button "Settings" { icon = "settings", term = "menu/settings", align = "Left",
            onClick = { toggle, Call(menu, "OpenSettingsMenu") } },
        ui.button "Main menu" { icon = "home", term = "menu/main", align = "Left", onClick = Call(menu, "OpenMainMenu") },
    }
    menu.settingsTransform = ui.box "Settings window" {
        active = false, CanvasGroup { alpha = 0 }, settingsScreen(Call(menu, "CloseSettingsMenu")),
    }
    return ui.box "In-game menu" { menu, menu.menuTransform, menu.settingsTransform }, menu
end
