-- Builders for what is clicked.
local node = require "kit.ui.node"
local theme = require "kit.ui.theme"
local containers = require "kit.ui.containers"
local graphics = require "kit.ui.graphics"
local builder, merge, take = node.builder, node.merge, node.take
local color = theme.color

local ui = {}

local function hasLabel(options)
    return options.text or options.term
end

local function faceDefaults(name)
    return function(given)
        if given.stacked then return { name = name, height = 64, minWidth = not given.width and 68 or nil } end
        return { name = name, height = theme.touch, width = not hasLabel(given) and theme.touch or nil }
    end
end

-- A rounded face with the children "Icon" and "Label", side by side or `stacked`.
local function addFace(object, options)
    local styleName, stacked, icon = take(options, "style", "normal"), take(options, "stacked"), take(options, "icon")
    local style = theme.style[styleName] or error("no style is called " .. styleName, 4)
    local radius = take(options, "radius", theme.radius.control)
    local layout = { align = take(options, "align", "Center"), stretch = false }

    object:add(Image { radius = radius, shadow = styleName == "floating" and 8 or 0 }, StateColors(merge(style.face)))
    if stacked then
        object:add(ColumnLayout(merge(layout, { spacing = 4, padding = { 6, 4 } })))
    else
        object:add(RowLayout(merge(layout, { spacing = theme.gap, padding = { hasLabel(options) and 14 or 0, 0 } })))
    end
    if icon then
        object:add(graphics.icon { icon = icon, color = "#FFFFFF", StateColors(merge(style.ink)) })
    end
    if hasLabel(options) then
        local fontSize = take(options, "fontSize", stacked and theme.fontSize.small or theme.fontSize.body)
        object:add(graphics.label(merge(node.pick(options, "text", "term"), {
            color = "#FFFFFF", font = theme.font.strong, fontSize = fontSize, minFontSize = fontSize * 0.75,
            overflow = "Ellipsis", StateColors(merge(style.ink)),
        })))
    end
end

ui.button = builder(faceDefaults "Button", function(object, options)
    addFace(object, options)
    object:add(Button(options))
end)

-- A button that stays lit.
ui.toggle = builder(faceDefaults "Toggle", function(object, options)
    addFace(object, options)
    object:add(Toggle(options))
end)

-- A toggle that is a whole row, so that its label can be clicked too.
local function addToggleRow(object, options, mark, markFirst)
    object:add(Image { color = color.clear }, RowLayout { spacing = 12, align = "Left" })
    if markFirst then object:add(mark) end
    if hasLabel(options) then
        object:add(graphics.label(merge(node.pick(options, "text", "term"), { growX = 1, StateColors {} })))
    end
    if not markFirst then object:add(mark) end
    object:add(Toggle(options))
end

local function markColors()
    return StateColors(merge(theme.style.normal.face, { normal = color.track, hovered = "#C8D2FF4D" }))
end

ui.switch = builder({ name = "Switch", height = theme.touch }, function(object, options)
    addToggleRow(object, options, graphics.image "Track" {
        size = { 48, 28 }, radius = 14, markColors(),
        graphics.image "Knob" {
            size = 22, radius = 11, shadow = 3,
            StateColors { normal = color.text, lit = "#FFFFFF" },
            StateOffset { normal = { -10, 0 }, lit = { 10, 0 } },
        },
    })
end)

ui.checkbox = builder({ name = "Checkbox", height = theme.touch, minWidth = theme.touch }, function(object, options)
    addToggleRow(object, options, graphics.image "Box" {
        size = 24, radius = 7, markColors(),
        graphics.icon "Check" {
            icon = "check", size = 18, color = color.onAccent, StateColors { normal = color.clear, lit = "#FFFFFF" },
        },
    }, true)
end)

-- A toggle that shows a `color` or a `sprite` in its child "Preview", with a ring around it while it is on.
ui.swatch = builder({ name = "Swatch", size = theme.touch, radius = theme.radius.control }, function(object, options)
    local radius = take(options, "radius")
    object:add(Image { radius = radius + 2, outline = 2 })
    object:add(StateColors { normal = color.clear, hovered = "#FFFFFF60", lit = color.text })
    object:add(graphics.image(merge(node.pick(options, "color", "sprite"), {
        name = "Preview", margin = 4, radius = radius - 2, mode = "Cover", StateColors {},
    })))
    object:add(Toggle(options))
end)

-- Toggles of equal width in a well, of which one is on. Each item holds the options of one toggle.
function ui.segments(name)
    return function(given)
        local options = merge(given, { name = name, layout = "row", spacing = 2 })
        local group = ToggleGroup {}
        for i, item in ipairs(node.items(options)) do
            options[i] = ui.toggle(merge({ style = "quiet", group = group, preferredWidth = 0, growX = 1 }, item))
        end
        options[#options + 1] = group
        return containers.well(options)
    end
end

return ui
