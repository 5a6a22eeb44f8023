-- The templates from which the panels build a ride's controls. Each function gives a new one.
local ui = require "kit.ui"
local merge = require("kit.ui.node").merge
local color, font = ui.theme.color, ui.theme.font

local controls = {}

local function caption(options)
    return ui.label "Caption" (merge({
        text = "", font = font.strong, fontSize = 12, minFontSize = 10, align = "Center",
        overflow = "Ellipsis", height = 16,
    }, options))
end

local function scale(travel)
    local ticks = {}
    for i = 0, 4 do
        ticks[i + 1] = ui.image "Tick" {
            size = { i % 2 == 0 and 30 or 20, 1.5 }, offset = { 0, travel * (i - 2) / 4 }, color = "#C8D2FF38",
            blocksPointer = false,
        }
    end
    return ticks
end

local function grip(side)
    return ui.image "Grip" { at = side, margin = { 5, 0 }, size = { 8, 2 }, radius = 1, color = "#15192960" }
end

function controls.lever()
    local length = 124
    local slider = ui.slider { vertical = true, size = { 60, length }, knob = { 40, 22 } }
    slider:find("Handle"):add(
        grip "Left", grip "Right",
        ui.label "Num Visualization" { font = font.bold, fontSize = 14, color = color.onAccent, align = "Center" })
    return Template(ui.column "Lever" {
        width = 64, padding = { 2, 0 }, spacing = 4, align = "Top",
        ui.box "Badge" {
            height = 24,
            ui.label "Number" { font = font.bold, fontSize = 13, color = color.accent, align = "Center" },
            ui.icon { icon = "ring", size = 24, color = color.accent },
        },
        ui.box "Gate" { height = length, scale(length - 22), slider },
        caption {},
    })
end

function controls.holdButton()
    return Template(ui.column "Hold" {
        width = 64, spacing = 4, align = "Bottom", Button {},
        ui.image "Face" {
            size = 56, radius = 28, StateColors(merge(ui.theme.style.primary.face)),
            ui.icon { icon = "pause", color = color.onAccent },
        },
        caption {},
    })
end

-- The first image only catches the pointer, since the older panel gives it the icon as well.
local function tile(name, control, face, icon, label)
    return ui.image(name) {
        size = { 82, 64 }, color = color.clear, control,
        ui.column "Face" { margin = { 3, 0 }, align = "Center", spacing = 4, padding = 4, face, icon, label },
    }
end

-- `iconName` is where the panel looks for the image.
function controls.switch(iconName)
    local style = ui.theme.style.normal
    local function ink() return StateColors(merge(style.ink)) end
    return Template(tile("Switch", Toggle {},
        { Image { radius = ui.theme.radius.control }, StateColors(merge(style.face)) },
        ui.icon(iconName) { icon = "power", color = "#FFFFFF", ink() }, caption { color = "#FFFFFF", ink() }))
end

-- Red while the restraints are open, amber while people work them, and green once they are closed.
function controls.restraints()
    local toggle, face = TriToggle {}, Image { radius = ui.theme.radius.control }
    local icon = ui.icon { icon = "unlock", color = "#FFFFFF" }
    return Template(tile("Restraints", {
        toggle, Button { onClick = Call(toggle, "ActivateNextState") },
        TriToggleColorSwitch { image = face, offColor = "#DB4F48", pendingColor = "#D48A14", onColor = "#2BA46D" },
        TriToggleSpriteSwitch {
            image = icon, offSprite = "art/icons/unlock",
            pendingSprite = "art/icons/people", onSprite = "art/icons/lock",
        },
    }, { face, StateColors { normal = "#EBEBEB", hovered = "#FFFFFF", pressed = "#CCCCCC" } }, icon,
        caption { term = "Restraint", color = "#FFFFFF" }))
end

function controls.camera()
    local style = ui.theme.style.normal
    return Template(ui.row "Camera" {
        height = ui.theme.touch, padding = { 10, 0 }, Toggle {},
        Image { radius = ui.theme.radius.control }, StateColors(merge(style.face)),
        ui.label "Number" { width = 22, overflow = "Spill", font = font.bold, align = "Center", color = "#FFFFFF",
            StateColors { normal = color.accent, lit = color.onAccent } },
        ui.label "Caption" { growX = 1, font = font.strong, fontSize = 14, minFontSize = 11, overflow = "Ellipsis",
            color = "#FFFFFF", StateColors(merge(style.ink)) },
    })
end

return controls
