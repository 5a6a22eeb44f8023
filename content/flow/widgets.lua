-- What the menus share: a window, a ride's picture as a button, and the points.
local list = require "kit.list"
local ui = require "kit.ui"
local color = ui.theme.color

local widgets = {}

local function header(icon, term, onClose)
    return ui.row "Header" {
        spacing = 12, fill = false,
        ui.icon { icon = icon, size = 26, color = color.accent }, ui.title { term = term, growX = 1 },
        ui.button "Close" { icon = "close", style = "quiet", onClick = onClose },
    }
end

-- Shows or hides an object that has an ObjectSwitch.
function widgets.switch(object, on) return Call(object, "SetActive", on) end

-- A window over a dimmed screen, hidden at first: { icon, term, options and items of a panel }.
function widgets.window(name, options)
    local window = ui.box(name) { active = false, ObjectSwitch {} }
    local close = widgets.switch(window, false)
    local panel = list.merge({ at = "Center", padding = 20, spacing = 12, color = color.popup }, options)
    table.insert(panel, 1, header(options.icon, options.term, close))
    panel.icon, panel.term = nil, nil
    window:add(ui.backdrop { Button { onClick = close } }, ui.panel "Window" (panel))
    return window
end

-- The settings, hidden at first. `screen(onClose)` builds them.
function widgets.settings(screen)
    local window = ui.box "Settings window" { active = false, ObjectSwitch {} }
    window:add(screen(widgets.switch(window, false)))
    return window
end

-- An accent line round a picture while the pointer is on its control.
function widgets.highlight(radius)
    return ui.image "Highlight" { radius = radius, outline = 3, blocksPointer = false,
        StateColors { normal = color.clear, hovered = color.accent, pressed = color.accentPressed } }
end

-- For a grid: { name, text, sprite, onClick }.
function widgets.rideButton(options)
    return ui.image(options.name) {
        color = "#C8D2FF1C", radius = 12, Button { onClick = options.onClick },
        ui.picture "preview" { sprite = options.sprite, margin = { 5, 5, 5, 34 }, radius = 8 },
        ui.label { text = options.text, font = ui.theme.font.strong, align = "Center", at = "Bottom", stretch = "width",
            height = 34, margin = { 6, 0 }, overflow = "Ellipsis" },
        widgets.highlight(12),
    }
end

-- The player's points, with the options of a panel.
function widgets.points(options)
    return ui.panel "Points" (list.merge({
        layout = "row", fill = false, height = ui.theme.touch, radius = 22, shadow = 8, padding = { 13, 0, 18, 0 },
        ui.icon { icon = "star", color = color.accent },
        ui.label "Balance" { font = ui.theme.font.bold, fontSize = 17, PointBalanceText {} },
    }, options))
end

return widgets
