-- Builders for what is only looked at.
local node = require "kit.ui.node"
local theme = require "kit.ui.theme"
local builder, take = node.builder, node.take
local color, font, fontSize = theme.color, theme.font, theme.fontSize

local ui = {}

local body = { name = "Label", font = font.regular, fontSize = fontSize.body, color = color.text, align = "Left" }

-- Shows `text` as it stands, or `term` in the player's language; with `markMissing`, a term that has no text there
-- shows after a "!".
local function textStyle(style)
    return builder(node.merge(body, style), function(object, options)
        local label = LocalizedLabel(node.pick(options, "term", "markMissing"))
        object:add(Text(options), label)
    end)
end

ui.label = textStyle {}
ui.title = textStyle { name = "Title", font = font.bold, fontSize = fontSize.title }
ui.heading = textStyle { name = "Heading", font = font.strong, fontSize = fontSize.caption, color = color.accent }
ui.caption = textStyle { name = "Caption", fontSize = fontSize.caption, color = color.muted }

local function fillImage(object, options)
    object:add(Image(options))
end

ui.image = builder({ name = "Image" }, fillImage)

-- A photograph: cropped to its rectangle, and invisible while it has no sprite.
ui.picture = builder({ name = "Picture", mode = "Cover", solid = false, radius = theme.radius.control }, fillImage)

-- `icon` names a file in art/icons/.
ui.icon = builder({ name = "Icon", size = theme.icon, color = color.text, mode = "Fit", blocksPointer = false },
    function(object, options)
        options.sprite = "art/icons/" .. take(options, "icon")
        object:add(Image(options))
    end)

ui.divider = builder(function(given)
    local across = given.vertical and "width" or "height"
    return { name = "Divider", color = color.hairline, blocksPointer = false, [across] = 1 }
end, function(object, options)
    options.vertical = nil
    object:add(Image(options))
end)

-- The game sets the fill amount of the child "Fill".
ui.progress = builder({ name = "Progress", height = 8, color = color.accent, radius = 4 }, function(object, options)
    object:add(Image { color = color.track, radius = options.radius })
    object:add(ui.image(node.merge(options, { name = "Fill" })))
end)

return ui
