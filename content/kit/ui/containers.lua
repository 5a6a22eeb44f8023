-- Builders that hold other things.
local node = require "kit.ui.node"
local theme = require "kit.ui.theme"
local builder, take = node.builder, node.take

local ui = {}

local layouts = { row = RowLayout, column = ColumnLayout, grid = GridLayout }

-- `fill = false` keeps children at their own breadth.
local function addLayout(object, kind, options)
    if kind == "row" then options.align = options.align or "Left" end
    options.spacing = options.spacing or theme.gap
    options.stretch = take(options, "fill")
    object:add(layouts[kind](options))
end

local function allowNothing(options)
    if next(options) then error("unknown option " .. next(options), 4) end
end

ui.canvas = builder({ name = "Canvas", referenceSize = theme.referenceSize }, function(object, options)
    object:add(Canvas(options))
end)

-- A bare rectangle, whose children place themselves.
ui.box = builder({ name = "Box" }, function(_, options) allowNothing(options) end)

ui.row = builder({ name = "Row" }, function(object, options) addLayout(object, "row", options) end)
ui.column = builder({ name = "Column" }, function(object, options) addLayout(object, "column", options) end)
ui.grid = builder({ name = "Grid" }, function(object, options) addLayout(object, "grid", options) end)

-- Takes the room that is left over in a row or a column.
ui.spacer = builder({ name = "Spacer", growX = 1, growY = 1 }, function(_, options) allowNothing(options) end)

-- `layout` is "column", "row", "grid" or false.
local function fillPanel(object, options)
    local face = Image(node.pick(options, "color", "radius", "shadow"))
    object:add(face)
    if take(options, "edge") then
        object:add(Image { color = theme.color.hairline, radius = face.radius, outline = 1, blocksPointer = false })
    end
    local layout, padding = take(options, "layout", "column"), take(options, "padding")
    if not layout then return allowNothing(options) end
    options.padding = padding
    addLayout(object, layout, options)
end

ui.panel = builder({
    name = "Panel", color = theme.color.panel, radius = theme.radius.panel, shadow = 14, edge = true,
    padding = theme.padding,
}, fillPanel)

-- A sunken area that groups things inside a panel.
ui.well = builder({
    name = "Well", color = theme.color.well, radius = theme.radius.control + 3, padding = 3,
}, fillPanel)

-- Dims the screen and keeps the pointer from all behind it.
ui.backdrop = builder({ name = "Backdrop", color = theme.color.backdrop }, function(object, options)
    object:add(Image(options))
end)

return ui
