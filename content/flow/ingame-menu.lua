-- The menu over a ticket's ride. `settingsScreen(onClose)` builds the settings; the menu drops from below the top right
-- corner, where the display puts a button that calls Toggle. Returns the object and its KLT4_InGameMenu.
local emblem = require "flow.emblem"
local ui = require "kit.ui"

return function(settingsScreen)
    local menu = KLT4_InGameMenu {}
    local toggle = Call(menu, "Toggle")
    -- The ride is gone before the loading screen is up. This hides the display that is left, and keeps clicks from it.
    local curtain = ui.image "Curtain" { active = false, color = emblem.night, ObjectSwitch {},
        Canvas { sortOrder = 900 } }
    local exit = UnsavedEditsGuard { onLeave = { Call(curtain, "SetActive", true), Call(menu, "OpenMainMenu") } }
    menu.menuTransform = ui.panel "Menu panel" {
        at = "TopRight", width = 250, margin = { 104, 68 }, padding = 12, color = ui.theme.color.popup,
        ui.button "Resume" { icon = "play", term = "menu/resume", align = "Left", style = "primary", onClick = toggle },
        ui.button "Settings" { icon = "settings", term = "menu/settings", align = "Left",
            onClick = { toggle, Call(menu, "OpenSettingsMenu") } },
        ui.button "Main menu" { icon = "home", term = "menu/main", align = "Left", onClick = Call(exit, "Leave") },
    }
    -- The menu opens the first tab that it finds here. That is the whole screen, which chooses its page itself.
    menu.settingsTransform = ui.box "Settings window" {
        active = false, CanvasGroup { alpha = 0 },
        ui.box "Settings tab" { SubTabItem {}, settingsScreen(Call(menu, "CloseSettingsMenu")) },
    }
    return ui.box "In-game menu" { menu, exit, menu.menuTransform, menu.settingsTransform, curtain }, menu
end
