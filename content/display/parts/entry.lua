-- The lower right corner: the button that puts the controls away and, on the fairground, entering and leaving a ride.
local bubbles = require "display.bubbles"
local motions = require "display.motions"
local ui = require "kit.ui"
local merge = require("kit.ui.node").merge

-- The bubbles stand at a target's pivot when that lies on its left edge.
local width, margin = 92, ui.theme.margin
local corner = { at = "BottomRight", pivot = { 0, 0.5 }, offset = { -margin - width, margin + 32 },
    width = width, stacked = true }

local function enterAnimator()
    local function faded(alpha) return motions.pose { ["."] = { ["CanvasGroup.alpha"] = alpha } } end
    return Animator { graph = AnimationGraph {
        triggers = { "activate", "deactivate", "controllOn" }, start = "NoRide",
        states = { NoRide = faded(0), RideInRange = faded(1), Operating = faded(0) },
        transitions = {
            { to = "RideInRange", when = "activate", duration = 0.2 },
            { to = "NoRide", when = "deactivate", duration = 0.2 },
            { to = "Operating", when = "controllOn" },
        },
    } }
end

return function(display)
    local hide = HideRideButtonsButton { targetAnimator = display.foldAway }
    local target = display:add("bottomRight", ui.button "Hide" (merge(corner, {
        icon = "eye", text = "", style = "floating", radius = 16, onClick = Call(hide, "ToggleState"), hide,
    })))
    if not display.fairground then return end

    local status = StatusBarActivation { targetButton = target, TabController = display.statusTabs }
    status.activatorButton = ui.button "Enter" (merge(corner, {
        icon = "enter", term = "display/operate", style = "primary", radius = 16,
        onClick = Call(status, "activateStatusBar"),
    }))
    status.animatorButton = ui.box "Offer" { CanvasGroup { alpha = 0 }, enterAnimator(), status.activatorButton }
    status.textTooltip = bubbles.text("Enter bubble", TooltipHandler {}, { -ui.theme.gap, 0 })
    status.iconTooltip = bubbles.button("Leave", "leave")
    display:add("overlay",
        ui.box "Ride entry" { status, status.animatorButton, status.textTooltip, status.iconTooltip }, 0)
end
