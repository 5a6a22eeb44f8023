-- A panel with every widget of the interface kit. Some are wired to each other, so that they can be seen to work.
local ui = require "kit.ui"
local color = ui.theme.color

local load = ui.progress "Load" { fillAmount = 0.6, margin = { 11, 0 } }
local dial = ui.image "Dial" { sprite = "art/workshop/ring", color = color.accent, fill = "Radial", fillAmount = 0.6 }
local speed = ui.slider "Speed" {
    value = 0.6, growX = 1,
    onValueChanged = { Call(load:find "Fill", "SetFillAmount"), Call(dial, "SetFillAmount") },
}
local start = ui.button "Start" {
    icon = "play", text = "Start", style = "primary", growX = 1, onClick = Call(speed, "SetValue", 1),
}
local stop = ui.button "Stop" { icon = "stop", text = "Stop", growX = 1, onClick = Call(speed, "SetValue", 0) }

local paints = ToggleGroup {}
local swatches = {}
for i, paint in ipairs { "#E8564F", "#FFB238", "#5FD39A", "#4FA3E8", "#B07CF0" } do
    swatches[i] = ui.swatch("Paint " .. i) { color = paint, group = paints, isOn = i == 2 }
end

local songs = {}
for i, title in ipairs { "Organ Waltz", "Candyfloss Polka", "Grüße vom Riesenrad", "Dodgems", "Last Ride" } do
    songs[i] = ui.checkbox("Song " .. i) { text = title, isOn = i <= 2 }
end

local effects = {}
for i, effect in ipairs { "Fog", "Flame", "Laser", "Strobe" } do
    effects[i] = ui.toggle(effect) { icon = effect:lower(), text = effect, stacked = true, isOn = i == 2 }
end

local controls = ui.panel "Controls" {
    at = "TopLeft", margin = ui.theme.margin, width = 320,
    ui.row {
        ui.icon { icon = "ride", size = 30, color = color.accent },
        ui.title { text = "Workshop", growX = 1 },
        ui.button "Help" { icon = "info", style = "quiet", interactable = false },
    },
    ui.caption { text = "Every widget of the kit. A long text wraps, and may change <color=#FFB238>colour</color>." },
    ui.divider {},
    ui.switch "Power" {
        text = "Power", isOn = true,
        onValueChanged = { Call(start, "SetInteractable"), Call(speed, "SetInteractable") },
    },
    ui.labelled { text = "Speed", labelWidth = 56, speed },
    ui.labelled { text = "Load", labelWidth = 56, ui.box { growX = 1, load } },
    ui.row { start, stop },
    ui.heading { text = "Program", height = 28, align = "BottomLeft" },
    ui.segments "Pace" {
        { name = "Gentle", text = "Gentle" },
        { name = "Lively", text = "Lively", isOn = true },
        { name = "Wild", text = "Wild" },
    },
    ui.dropdown "Pattern" { options = { "Chase", "Twinkle", "Wave", "Bounce", "Rainbow", "Heartbeat", "All on" } },
    ui.field "Sign" { placeholder = { text = "Name on the sign" }, characterLimit = 40 },
}

local show = ui.panel "Show" {
    at = "TopRight", margin = ui.theme.margin, width = 300,
    ui.heading { text = "Effects" },
    ui.grid { columns = 4, cellSize = { 0, 64 }, spacing = 6, effects },
    ui.row { spacing = 12, paints, swatches },
    ui.heading { text = "Songs" },
    ui.scroll "Songs" { height = 150, spacing = 0, songs },
}

local levers = ui.panel "Levers" {
    at = "BottomRight", margin = ui.theme.margin, height = 174, layout = "row",
    ui.slider "Arm" { vertical = true, value = 0.7 },
    ui.slider "Swing" { vertical = true, centered = true, minValue = -2, maxValue = 2, wholeNumbers = true },
    ui.column {
        width = 152,
        ui.image "Ticket" {
            height = 62, mode = "Sliced", spriteScale = 0.5, color = "#E8564F",
            sprite = Sprite {
                texture = "art/workshop/ticket", border = { left = 32, right = 32, top = 32, bottom = 32 },
            },
            ui.label { text = "Admit one", font = ui.theme.font.script, fontSize = 24, align = "Center" },
        },
        ui.row {
            growY = 1,
            ui.image "Tiles" {
                size = 72, sprite = "art/icons/star", mode = "Tiled", spriteScale = 0.25, color = color.track,
            },
            ui.image { size = 72, sprite = "art/workshop/ring", color = color.hairline, dial },
        },
    },
}

local strobe = show:find "Strobe"
local horn = ui.button "Horn" {
    at = "BottomLeft", margin = ui.theme.margin, style = "floating", icon = "horn", text = "Hold me",
    PointerRelay { onDown = Call(strobe, "SetOn", true), onUp = Call(strobe, "SetOn", false) },
}

local canvas = ui.canvas "Widgets" { ObjectSwitch {}, controls, show, levers, horn }
canvas.position = { 0, 0, 0 }
return canvas
