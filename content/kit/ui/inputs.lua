-- Builders for choosing from a list, for typing, and for the row that names a control.
local node = require "kit.ui.node"
local theme = require "kit.ui.theme"
local buttons = require "kit.ui.buttons"
local containers = require "kit.ui.containers"
local graphics = require "kit.ui.graphics"
local builder, merge, take = node.builder, node.merge, node.take
local color, radius = theme.color, theme.radius.control

local ui = {}

local listOrder = 30000 -- above every canvas

-- The list is as high as its options, up to five and a half of them; from there on it scrolls.
local function dropdownList(item)
    local content = containers.column "Content" { at = "TopLeft", stretch = "width", spacing = 0, item }
    return containers.panel "List" {
        active = false, ignoreLayout = true, at = "Bottom", stretch = "width", pivot = { 0.5, 1 }, offset = { 0, -6 },
        limit = { 0, 5.5 * theme.touch + 8 }, color = color.popup, radius = radius + 4, padding = 4,
        Canvas { sortOrder = listOrder },
        ScrollView { content = content },
        containers.box "Viewport" { growY = 1, Mask {}, content },
    }
end

ui.dropdown = builder({ name = "Dropdown", height = theme.touch, minWidth = 140 }, function(object, options)
    local face = theme.style.normal.face
    local caption = graphics.label "Caption" {
        growX = 1, overflow = "Ellipsis", font = theme.font.strong, StateColors {},
    }
    local item = buttons.toggle "Item" { text = "", style = "quiet", align = "Left", active = false }
    local list = dropdownList(item)
    object:add(
        Image { radius = radius },
        StateColors { normal = face.normal, hovered = face.hovered, pressed = face.pressed, lit = face.hovered },
        RowLayout { padding = { 14, 0, 10, 0 }, spacing = theme.gap, align = "Left" },
        Dropdown(merge(options, { caption = caption, list = list, item = item })),
        caption,
        graphics.icon "Arrow" {
            icon = "down", color = "#FFFFFF", StateColors { normal = color.muted, lit = color.accent },
        },
        list)
end)

-- `placeholder` holds the options of a label: `{ term = "ride_name" }`.
ui.field = builder({ name = "Field", height = theme.touch, minWidth = 140 }, function(object, options)
    local caret = graphics.image "Caret" { at = "Left", size = { 2, 20 }, color = color.accent, active = false }
    local label = graphics.label "Text" { overflow = "Spill", markup = false, StateColors {}, caret }
    local placeholder = graphics.label(merge(take(options, "placeholder", {}), {
        name = "Placeholder", color = "#A4ABC2B8", overflow = "Ellipsis",
    }))
    object:add(
        Image { radius = radius, color = color.well },
        TextField(merge(options, { label = label, placeholder = placeholder, caret = caret })),
        containers.box "Viewport" { margin = { 14, 0 }, Mask {}, placeholder, label },
        graphics.image "Ring" {
            radius = radius, outline = 1.5, blocksPointer = false,
            StateColors { normal = color.hairline, hovered = "#FFFFFF50", lit = color.accent },
        })
end)

-- An optional icon and a label, followed by the items. Give the control `growX = 1` and the row a `labelWidth`, or
-- give the control a width.
ui.labelled = builder({ name = "Row", minHeight = theme.touch }, function(object, options)
    local icon, width = take(options, "icon"), take(options, "labelWidth")
    local label = graphics.label(merge(node.pick(options, "text", "term"), {
        width = width, growX = not width and 1 or nil,
    }))
    options.stretch = take(options, "fill")
    object:add(RowLayout(merge({ spacing = 12, align = "Left" }, options)))
    object:add(icon and graphics.icon { icon = icon, color = color.muted } or {}, label)
end)

return ui
