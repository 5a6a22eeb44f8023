-- The effects tab over a ticket's ride: a button for each kind of device, and that kind's options below them.
local cookies = require "effects.cookies"
local ui = require "kit.ui"
local widgets = require "display.effects.widgets"
local merge = require("kit.ui.node").merge
local theme = ui.theme

local function amount(class, term)
    local slider = ui.slider "Amount" { growX = 1 }
    return class { amountSlider = slider }, ui.labelled { term = term, labelWidth = 70, slider }
end

local function show(class, fields, extra)
    local switch, group = ui.switch { term = "Effects/On" }, ToggleGroup {}
    local swatch = widgets.swatch("Scheme", { active = false, group = group })
    local colors = widgets.choices("Colors", "Effects/Colors", group, swatch)
    return class(merge(fields, {
        onOffButton = switch, colorList = "effects/colors", colorButtonParent = colors,
        instanceColorButtonPrefab = swatch,
    })), { switch, extra or false, colors }
end

local function movingHeads()
    local picture, image = widgets.texture({ size = 28 }, cookies[1])
    local button = ui.button "Cookie" { term = "Effects/NextCookie", picture }
    return show(KLT4_MovingHeadOptionsGUI, {
        presetList = "effects/head-presets", cookieList = "effects/cookies", cookieButton = button, cookieImage = image,
        noneCookieTexture = "art/cookies/plain",
    }, button)
end

return function(display)
    local selection = KLT4_EffectSelectionGUI {}
    local close = Call(selection, "CloseOptions")
    local buttons, panels = {}, {}
    local function kind(name, icon, options, controls)
        options.icon = "art/icons/" .. icon
        buttons[#buttons + 1] = ui.button(name) {
            icon = icon, term = "Effects/Short/" .. name, stacked = true, growX = 1, preferredWidth = 0,
            onClick = { close, Call(selection, "OpenOptions", options) },
        }
        panels[#panels + 1] = ui.well(name .. " options") {
            active = false, padding = { 12, 2, 12, 12 }, spacing = 6, options,
            ui.row { fill = false, height = theme.touch,
                ui.heading { term = "Effects/" .. name, fontSize = theme.fontSize.body, growX = 1 },
                ui.button "Fold" { icon = "up", style = "quiet", onClick = close },
            },
            controls,
        }
    end
    kind("MOVINGHEAD", "moving-head", movingHeads())
    kind("LASER", "laser", show(KLT4_LaserOptionsGUI, { presetList = "effects/laser-shows" }))
    kind("FOG", "fog", amount(KLT4_FogOptionsGUI, "Effects/Density"))
    kind("FLAMETHROWER", "flame", amount(KLT4_FlamethrowerOptionsGUI, "Effects/Height"))

    local tab = display:tab(merge(widgets.tab, {
        ui.column "Selection" { selection, ui.row "Kinds" { spacing = 6, buttons }, panels, widgets.confetti(display) },
    }))
    selection.effectsIcon = tab.button:find "Icon"
end
