-- The deck in the lower left corner: levers, switches, the restraints, and the line that explains a refusal.
local controls = require "display.controls"
local ui = require "kit.ui"
local color = ui.theme.color

local function hintLine(display)
    local text = ui.label "Reason" { font = ui.theme.font.strong }
    local plate = ui.panel "Hint line" {
        at = "TopLeft", pivot = { 0, 0 }, offset = { 0, ui.theme.gap }, ignoreLayout = true, limit = { 330, 0 },
        layout = "row", fill = false, padding = { 14, 10 }, spacing = 10, radius = 12, color = "#4A1B1FF2",
        CanvasGroup { alpha = 0, blocksPointer = false }, ui.icon { icon = "warning", color = color.accent }, text,
    }
    display:run(KLT4_TooltipHints { text = text, plate = plate })
    return plate
end

return function(display)
    local levers = display:add("deck", ui.panel "Levers" { layout = "row", padding = { 8, 10 }, spacing = 0 }, 10)
    display:run(KLT4_EngineControls {
        targetPanel = levers, motorTemplate = controls.lever(), tmpZeroTemplate = controls.holdButton(),
        supportsDiscreteValueSliders = true, hubIconSprite = "art/icons/lift", programIconSprite = "art/icons/shuffle",
        jumpHeightIconSprite = "art/icons/jump", jumpSpeedIconSprite = "art/icons/gauge",
        angleSprite = "art/icons/angle",
    })

    local security, switches = ui.row "Security" {}, ui.row "Switches" { spacing = 0 }
    display:add("deck", ui.panel "Switch panel" {
        layout = "row", padding = { 5, 8 }, spacing = 0, security, switches, hintLine(display),
    }, 20)
    display:run(KLT4_SecurityControls { targetPanel = security, securityToggleTemplate = controls.restraints() })

    -- Only the fairground has other rides for the visitors to go to, so only there can a ride be closed to them.
    local toggles = display:run(display.fairground
        and ControllsTabGeneratorBottom { bottomToggleTemplate = controls.switch "Selected",
            openIcon = "art/icons/ticket" }
        or KLT4_ToggleControls { bottomToggleTemplate = controls.switch "Icon" })
    toggles.targetPanel = switches
    toggles.breakIcon, toggles.hubIcon = "art/icons/brake", "art/icons/lift"
    toggles.loopIcon, toggles.parkIcon = "art/icons/rotate", "art/icons/park"

    display:run(RideKeyboardControl {})
end
