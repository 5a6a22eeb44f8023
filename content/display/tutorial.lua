-- The welcome at the first visit to the fairground, and the hints that the parts of the display have asked for.
local ui = require "kit.ui"
local color = ui.theme.color

local function step(icon, term)
    return ui.row {
        spacing = 14, fill = false,
        ui.image "Badge" { size = 40, radius = 20, color = "#FFB23824", ui.icon { icon = icon, color = color.accent } },
        ui.label { term = term, growX = 1, preferredWidth = 0 },
    }
end

return function(display)
    local close = ui.button "Begin" { term = "tutorial/begin", style = "primary" }
    local intro = display:add("overlay", ui.panel "Tutorial" {
        at = "Center", width = 480, padding = 24, spacing = 14, color = color.popup, active = false,
        ui.title { term = "tutorial/welcome", font = ui.theme.font.script, fontSize = 34,
            color = color.accent, align = "Center" },
        step("walk", "tutorial/walk"), step("enter", "tutorial/enter"), step("lock", "tutorial/restraints"),
        step("sliders", "tutorial/run"), step("park", "tutorial/stop"),
        close,
    }, 20)

    local tutorial = display:run(TutorialController {
        introTutorial = intro, introTutorialClose = close, sidebarTutorials = {}, sidebarButtons = {},
    })
    for i, hint in ipairs(display.hints) do
        tutorial.sidebarTutorials[i], tutorial.sidebarButtons[i] = hint.bubble, hint.button
    end
end
