-- Bubbles that point at a control. Each function returns an object with its handler.
local motions = require "display.motions"
local ui = require "kit.ui"
local color, font = ui.theme.color, ui.theme.font

local bubbles = {}

-- The handler changes text and place in "TooltipAnimation", so that state shows nothing yet.
local function animator(iconOnly)
    local function faded(alpha) return motions.pose { ["."] = { ["CanvasGroup.alpha"] = alpha } } end
    local graph = AnimationGraph {
        triggers = { "OpenTooltip", "CloseTooltip" }, start = "Hidden",
        states = { Hidden = faded(0), TooltipAnimation = faded(0), Shown = faded(1) },
        transitions = {
            { from = "Hidden", to = "TooltipAnimation", when = "OpenTooltip" },
            { from = "TooltipAnimation", to = "Shown", when = "OpenTooltip", duration = 0.2 },
            { to = "Hidden", when = "CloseTooltip", duration = 0.2 },
        },
    }
    if iconOnly then
        graph.states.IconOnly = motions.pose(iconOnly)
        table.insert(graph.triggers, "ShowIconOnly")
        table.insert(graph.transitions, { from = "Shown", to = "IconOnly", when = "ShowIconOnly", duration = 0.25 })
    end
    return Animator { graph = graph }
end

local function item(name, handler, panel, text)
    local object = ui.box(name) { size = 0, handler, panel }
    handler.tooltipItem, handler.tooltipPanel, handler.tooltipText = object, panel, text
    return object
end

-- It ends at the target's point, moved by `offset`, and reaches to the left from there.
function bubbles.text(name, handler, offset)
    local text = ui.label "Text" { at = "Left", offset = { 16, 0 }, font = font.strong, color = color.onAccent }
    return item(name, handler, ui.image "Bubble" {
        at = "Right", offset = offset, size = { 180, 40 }, radius = 12, shadow = 8, color = color.accent,
        blocksPointer = false, CanvasGroup { alpha = 0 }, animator(), text,
    }, text)
end

-- A button that can shrink to its icon.
function bubbles.button(name, iconName)
    local touch = ui.theme.touch
    local text = ui.label "Text" { at = "Right", offset = { -touch, 0 }, font = font.strong, CanvasGroup {} }
    local icon = ui.icon { icon = iconName, at = "Right", size = false,
        width = touch, height = 22, color = color.accent }
    local iconOnly = {
        ["."] = { ["CanvasGroup.alpha"] = 1, ["Rect.size"] = { touch, touch } }, Text = { ["CanvasGroup.alpha"] = 0 },
    }
    return item(name, IconTooltipHandler { tooltipIcon = icon }, ui.image "Bubble" {
        at = "Right", offset = { -ui.theme.gap, 0 }, size = { 170, touch }, radius = touch / 2, shadow = 8,
        Button {}, StateColors(require("kit.ui.node").merge(ui.theme.style.floating.face)),
        CanvasGroup { alpha = 0 }, animator(iconOnly), text, icon,
    }, text)
end

return bubbles
