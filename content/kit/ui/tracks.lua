-- Builders for what is dragged.
local node = require "kit.ui.node"
local theme = require "kit.ui.theme"
local containers = require "kit.ui.containers"
local graphics = require "kit.ui.graphics"
local builder, merge, take = node.builder, node.merge, node.take
local color = theme.color

local ui = {}

local function trackDefaults(name, breadth)
    return function(given)
        if given.vertical then return { name = name, width = breadth, direction = "BottomToTop" } end
        return { name = name, height = breadth }
    end
end

-- "Track" holds "Fill", and "Travel" holds "Handle". With `centered` the track has a mark at its middle and the
-- slider leaves the fill to the game. `knob` is the handle's size.
ui.slider = builder(trackDefaults("Slider", theme.touch), function(object, options)
    local vertical, centered = take(options, "vertical"), take(options, "centered")
    local function lying(along, across) return vertical and { across, along } or { along, across } end
    local knob = take(options, "knob", vertical and { 36, 20 } or { 22, 22 })
    local inset = knob[vertical and 2 or 1] / 2

    local fill = graphics.image "Fill" { color = take(options, "color", color.accent), radius = 3, StateColors {} }
    local handle = graphics.image "Handle" {
        size = knob, radius = vertical and 7 or 11, shadow = 5,
        StateColors { normal = color.text, hovered = "#FFFFFF", pressed = color.accentHovered, disabled = "#808088" },
    }
    if centered then
        local rect = fill:get "Rect"
        rect.anchorMin, rect.anchorMax = lying(0.5, 0), lying(0.5, 1)
    end
    object:add(
        Image { color = color.clear },
        Slider(merge(options, { fill = not centered and fill or nil, handle = handle })),
        graphics.image "Track" {
            [vertical and "width" or "height"] = 6, margin = lying(inset, 0), radius = 3, color = color.track, fill,
            centered and graphics.image "Middle" { size = lying(2, 18), radius = 1, color = color.muted },
        },
        containers.box "Travel" { margin = lying(inset, 0), handle })
end)

ui.scrollbar = builder(trackDefaults("Scrollbar", 14), function(object, options)
    local margin = take(options, "vertical") and { 4, 0 } or { 0, 4 }
    local handle = graphics.image "Handle" {
        margin = margin, radius = 3,
        StateColors { normal = "#C8D2FF50", hovered = "#C8D2FF90", pressed = color.accent },
    }
    object:add(Image { color = color.clear }, Scrollbar(merge(options, { handle = handle })), handle)
end)

-- The items go into "Viewport/Content": a column, a row when `horizontal`, or what `layout` names. The bar lies just
-- outside the view, in the padding of the panel around it; `bar = false` leaves it out.
ui.scroll = builder({ name = "Scroll" }, function(object, options, items)
    local horizontal, hasBar = take(options, "horizontal", false), take(options, "bar", true)
    local layout = containers[take(options, "layout", horizontal and "row" or "column")]
    local content = layout(merge(options, {
        name = "Content", at = "TopLeft", stretch = horizontal and "height" or "width", items,
    }))
    local bar = hasBar and ui.scrollbar {
        vertical = not horizontal, active = false, ignoreLayout = true,
        at = horizontal and "Bottom" or "Right", stretch = horizontal and "width" or "height",
        offset = horizontal and { 0, -15 } or { 15, 0 },
    }
    return {
        Image { color = color.clear },
        ColumnLayout {},
        ScrollView {
            content = content, horizontal = horizontal, vertical = not horizontal,
            [horizontal and "horizontalBar" or "verticalBar"] = bar or nil,
        },
        containers.box "Viewport" { growY = 1, Mask {}, content },
        bar or nil,
    }
end)

return ui
