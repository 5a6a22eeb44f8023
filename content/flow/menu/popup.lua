-- The popup of one ride: its pictures in turn, its ticket, and the button that starts it.
local tickets = require "flow.menu.tickets"
local ui = require "kit.ui"

local function slideshow()
    local before, now = ui.picture "Before" { radius = 12 }, ui.picture "Now" { radius = 12 }
    local function fade(keys) return AnimationClip { tracks = { Now = { ["Image.color"] = keys } } } end
    local animator = Animator { graph = AnimationGraph {
        triggers = { "reset", "nextImage" }, start = "Still",
        states = { Still = fade "#ffffff", Change = fade { { 0, "#ffffff00" }, { 0.7, "#ffffff" } } },
        transitions = {
            { from = { "Still", "Change" }, to = "Still", when = "reset" },
            { from = "Still", to = "Change", when = "nextImage" },
            { from = "Change", to = "Still" },
        },
    } }
    return ui.image "Slideshow" { height = 396, radius = 12, color = ui.theme.color.well, before, now, animator,
        ImageSlideshow { animator = animator, leftImage = before, rightImage = now, imageDisplayTime = 3 } }
end

local panel = InfoPanel {}
local close = Call(panel, "Close")
local pictures = slideshow()
local play = ui.button "Play" { icon = "play", text = "", fontSize = 19, style = "primary", height = 64, growX = 1,
    radius = 14, onClick = Call(panel, "OnButtonPress") }
panel.ticket = tickets.ticket { size = { 340, 88 } }
panel.imageSlideshow, panel.playObject = pictures, play
panel.contextObject, panel.contextTextField = play:find "Label", play:find "Label"
panel.blackcanvasGroup = ui.backdrop { CanvasGroup { alpha = 0 }, Button { onClick = close } }
panel.window = ui.panel "Window" {
    at = "Center", width = 736, spacing = 16, color = ui.theme.color.popup, radius = 22, CanvasGroup { alpha = 0 },
    pictures,
    ui.row { spacing = 20, fill = false, panel.ticket, play },
    ui.button "Close" { icon = "close", style = "floating", radius = 22, ignoreLayout = true, at = "TopRight",
        margin = 26, onClick = close },
}
panel.canvasGroup = panel.window

return ui.box "Ride popup" { panel, panel.blackcanvasGroup, panel.window }
