-- What every builder of the interface kit shares: the name, the rectangle and the wishes towards a layout.
local node = {}

local anchors = {
    TopLeft = { 0, 1 }, Top = { 0.5, 1 }, TopRight = { 1, 1 },
    Left = { 0, 0.5 }, Center = { 0.5, 0.5 }, Right = { 1, 0.5 },
    BottomLeft = { 0, 0 }, Bottom = { 0.5, 0 }, BottomRight = { 1, 0 },
}
local axes = { "width", "height" }

-- A new table with the entries of all; later ones win.
function node.merge(...)
    local merged = {}
    for _, t in ipairs { ... } do
        for key, value in pairs(t) do merged[key] = value end
    end
    return merged
end

-- Removes an option and returns it, or else the default.
function node.take(options, key, default)
    local value = options[key]
    options[key] = nil
    if value == nil then return default end
    return value
end

-- Moves the named options into a table of their own.
function node.pick(options, ...)
    local picked = {}
    for _, key in ipairs { ... } do picked[key] = node.take(options, key) end
    return picked
end

-- Moves the numbered entries, components and children, into a list of their own.
function node.items(options)
    local items = {}
    for key in pairs(options) do
        if type(key) == "number" then items[#items + 1] = node.take(options, key) or nil end
    end
    return items
end

local take = node.take

-- One number, { horizontal, vertical } or { left, top, right, bottom }, as the low and the high side of each axis.
local function sides(margin)
    if type(margin) == "number" then margin = { margin, margin } end
    return { margin[1], margin[4] or margin[2] }, { margin[3] or margin[1], margin[2] }
end

-- The same options with `size` spelt out, so that it and a single length can overrule each other.
local function withLengths(given)
    local options = node.merge(given)
    local size = take(options, "size")
    if type(size) == "number" then size = { size, size } end
    return size and node.merge({ width = size[1], height = size[2] }, options) or options
end

-- An axis has its given length, or fits its content when the node stands `at` a point, or else fills the parent.
local function rectangle(options)
    local at, stretch = take(options, "at"), take(options, "stretch")
    local point = anchors[at or "Center"] or error("no place is called " .. tostring(at), 4)
    local low, high = sides(take(options, "margin", 0))
    local offset, pivot = take(options, "offset", { 0, 0 }), take(options, "pivot", point)
    local rect = Rect { anchorMin = {}, anchorMax = {}, pivot = pivot, position = {}, size = {} }
    local fitter = ContentFitter { limit = take(options, "limit") }

    for i, axis in ipairs(axes) do
        local length = take(options, axis)
        if stretch == axis or not (length or at) then
            rect.anchorMin[i], rect.anchorMax[i], rect.size[i] = 0, 1, -low[i] - high[i]
        else
            rect.anchorMin[i], rect.anchorMax[i], rect.size[i] = point[i], point[i], length or 0
            fitter[axis] = not length
        end
        local share = rect.anchorMin[i] == rect.anchorMax[i] and point[i] or pivot[i]
        rect.position[i] = offset[i] + low[i] * (1 - share) - high[i] * share
    end
    return rect, (fitter.width or fitter.height) and fitter or nil
end

local function layoutElement(options)
    local element = node.pick(options, "minWidth", "minHeight", "preferredWidth", "preferredHeight", "ignoreLayout")
    element.flexibleWidth, element.flexibleHeight = take(options, "growX"), take(options, "growY")
    return next(element) and LayoutElement(element) or nil
end

-- Makes a builder that is called as `builder { ... }` or `builder "Name" { ... }`. `defaults` is a table, or a function
-- of the options that gives one. `fill(object, options, items)` adds what is special, and hands the options that it
-- does not know to a component, so that a misspelt one is reported. The items, or what `fill` returns, are added last.
function node.builder(defaults, fill)
    local function build(given)
        given = withLengths(given)
        local options = node.merge(withLengths(type(defaults) == "function" and defaults(given) or defaults), given)
        local object = Object(node.pick(options, "name", "active", "tag", "scale", "rotation"))
        object:add(rectangle(options))
        object:add(layoutElement(options))
        local items = node.items(options)
        object:add(fill(object, options, items) or items)
        return object
    end
    return function(first)
        if type(first) ~= "string" then return build(first or {}) end
        return function(given) return build(node.merge(given, { name = first })) end
    end
end

return node
