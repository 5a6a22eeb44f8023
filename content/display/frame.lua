-- What the files in display/parts/ are handed: the places of the display, and the ways to put something there.
local motions = require "display.motions"
local node = require "kit.ui.node"
local ui = require "kit.ui"
local merge, pick, take = node.merge, node.pick, node.take
local theme = ui.theme

-- For panels that may cover others.
local opaque = "#151929"

local Frame = {}
Frame.__index = Frame

Frame.belowTopRow = theme.margin + theme.touch + theme.gap
Frame.railButton = { 68, 56 }

function Frame.new(options)
    return setmetatable({
        fairground = options.fairground, sidebar = TabController {},
        statusTabs = StatusBarTabController { arrows = {} },
        tabs = {}, hints = {}, slots = {
            logic = {}, status = {}, rideStatus = {}, dropdowns = {}, topRight = {}, deck = {}, bottomRight = {},
            customize = {}, overlay = {},
        },
    }, Frame)
end

-- Puts an object into one of the slots, and returns it. Lower orders come first.
function Frame:add(slot, object, order)
    local entries = self.slots[slot] or error("the display has no slot called " .. slot, 2)
    entries[#entries + 1] = { object = object, order = order or 50, sequence = #entries }
    return object
end

local function sorted(entries)
    table.sort(entries, function(a, b) return a.order < b.order or a.order == b.order and a.sequence < b.sequence end)
    return entries
end

function Frame:contents(slot)
    local objects = {}
    for i, entry in ipairs(sorted(self.slots[slot])) do objects[i] = entry.object end
    return objects
end

function Frame:sortedTabs() return sorted(self.tabs) end

-- Gives a component a place that is always active, as one that follows the ride or maps keys needs. Returns it.
function Frame:run(component)
    self:add("logic", Object(component.class) { component })
    return component
end

-- A titled panel for the right edge. It is as high as its items, and scrolls when the screen is lower than that.
local function sheet(spec, onClose)
    local items = node.items(merge(spec))
    return ui.panel "Sheet" {
        width = spec.width or 340, color = opaque, padding = { 16, 6, 16, 16 },
        ui.row "Header" {
            fill = false, height = theme.touch, spacing = 10,
            ui.icon { icon = spec.icon, color = theme.color.accent },
            ui.title { term = spec.title or spec.term, fontSize = 18, growX = 1, overflow = "Ellipsis" },
            onClose and ui.button "Close" { icon = "close", style = "quiet", onClick = onClose },
        },
        spec.scroll == false and items or ui.scroll { items },
        spec.footer,
    }
end

local hintSides = {
    Left = { at = "Left", pivot = { 1, 0.5 }, offset = { -20, 0 }, tip = "Right" },
    Bottom = { at = "Bottom", pivot = { 0.5, 1 }, offset = { 0, -16 }, tip = "Top" },
}

local function hintBubble(term, side)
    local placement = merge(hintSides[side])
    local tip = ui.image "Tip" { at = take(placement, "tip"), pivot = { 0.5, 0.5 }, size = 10, radius = 2,
        rotation = { 0, 0, 45 }, color = theme.color.accent, ignoreLayout = true }
    return ui.panel "Hint" (merge({
        ignoreLayout = true, color = theme.color.accent, edge = false, radius = 10, shadow = 8, padding = { 12, 8 },
        GraphicIgnoreRaycast {}, tip,
        ui.label { term = term, font = theme.font.strong, fontSize = 13, color = theme.color.onAccent },
    }, placement))
end

-- On the fairground, the tutorial shows a term at the "Left" or "Bottom" of a button until that is clicked.
function Frame:hint(button, term, side)
    if self.fairground then
        self.hints[#self.hints + 1] = { button = button, bubble = button:add(hintBubble(term, side)) }
    end
end

-- A tab of the sidebar. docs/display.md lists the options. Returns { item = its TabItem, button =, sheet = }.
function Frame:tab(spec)
    local item = TabItem {}
    local button = ui.button(spec.name) {
        icon = spec.icon, term = spec.term, stacked = true, style = "quiet", size = self.railButton, fontSize = 11,
        onClick = Call(self.sidebar, "ToogleTab", item),
    }
    item.panelToOpen = ui.column(spec.name .. " tab") {
        align = "TopRight", item, CanvasGroup { alpha = 0 }, motions.tabPanel({ 24, 0 }, "../../Rail/" .. spec.name),
        sheet(spec, spec.onClose or Call(item, "Close")),
    }
    if spec.hint then self:hint(button, spec.hint, "Left") end

    local tab = { item = item, button = button, sheet = item.panelToOpen,
        order = spec.order or 50, sequence = #self.tabs }
    self.tabs[#self.tabs + 1] = tab
    return tab
end

local function arrowAnimator()
    local function turned(degrees) return motions.pose { ["."] = { rotation = { 0, 0, degrees } } } end
    return Animator { realTime = true, graph = AnimationGraph {
        triggers = { "arrowOn", "arrowOff" }, start = "Start",
        states = { Start = turned(0), ArrowOff = turned(0), ArrowOn = turned(180) },
        transitions = { { to = "ArrowOn", when = "arrowOn" }, { to = "ArrowOff", when = "arrowOff" } },
    } }
end

-- A button of the status bar with a panel that drops from it: { name, icon, text or term, width, needsRide, items }.
-- Returns the button.
function Frame:dropdown(spec)
    local item = TabItem {}
    local arrow = ui.icon "Arrow" { icon = "down", size = 16, color = "#FFFFFF", arrowAnimator(),
        StateColors { normal = theme.color.muted, lit = theme.color.onAccent } }
    local button = ui.button(spec.name) (merge(pick(spec, "icon", "text", "term"), {
        style = "floating", radius = 22, onClick = Call(self.statusTabs, "ToogleTab", item), arrow,
    }))
    local path = "../../Buttons/" .. (spec.needsRide and "Ride/" or "") .. spec.name
    item.panelToOpen = ui.box(spec.name .. " tab") {
        item, CanvasGroup { alpha = 0 }, motions.tabPanel({ 0, 12 }, path),
        ui.panel { at = "TopLeft", width = spec.width, padding = 12, color = opaque, table.unpack(spec) },
    }
    table.insert(self.statusTabs.arrows, arrow)
    self:add("dropdowns", item.panelToOpen)
    return self:add(spec.needsRide and "rideStatus" or "status", button, 0)
end

return Frame
