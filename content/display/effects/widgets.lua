-- What both forms of the effects tab are made of.
local ui = require "kit.ui"
local merge = require("kit.ui.node").merge
local theme = ui.theme

local widgets = {}

widgets.tab = { name = "Effects", icon = "sparkles", term = "Effects/Tab", order = 40, width = 364 }

-- Shows a texture that the game may set. Returns the object and its RawImage.
function widgets.texture(options, texture)
    local image = RawImage { texture = texture, radius = 7, blocksPointer = false }
    return ui.box "Texture" (merge(options, { image })), image
end

-- A toggle with a ring around a texture.
function widgets.swatch(name, options, texture)
    local swatch = ui.swatch(name)(merge(options, { color = "#05070F" }))
    swatch:add((widgets.texture({ margin = texture and 8 or 4 }, texture)))
    return swatch
end

-- Rows of six toggles under a caption, of which one is on.
function widgets.choices(name, term, group, items)
    return ui.grid(name) {
        columns = 6, cellSize = { theme.touch, theme.touch }, spacing = 6, padding = { 0, 24, 0, 0 }, group,
        ui.caption { term = term, ignoreLayout = true, at = "TopLeft", offset = { 2, -2 } }, items,
    }
end

function widgets.confetti(display, options)
    local button = ui.button "Confetti" (merge({ icon = "confetti", term = "Effects/Confetti" }, options or {}))
    display:run(ConfettiButton { button = button })
    return button
end

return widgets
