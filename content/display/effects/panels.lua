-- The effects tab on the fairground: a panel for each kind of device that the ride has.
local cookies = require "effects.cookies"
local ui = require "kit.ui"
local widgets = require "display.effects.widgets"
local merge = require("kit.ui.node").merge
local theme = ui.theme

-- Lasers and moving heads begin switched on, and the other kinds set the switch themselves.
local function panel()
    local arrow = ui.image "Arrow" { size = 18, solid = false, mode = "Fit", color = theme.color.muted }
    return ui.column "Panel" {
        spacing = 0, padding = { 12, 2 },
        Image { radius = theme.radius.control }, StateColors(merge(theme.style.normal.face)),
        Button {}, TabButtonState { arrowPanel = arrow, arrowRight = "art/icons/right", arrowDown = "art/icons/down" },
        ui.row { fill = false, height = theme.touch, spacing = 6,
            ui.label "Title" { text = "", font = theme.font.strong }, arrow, ui.spacer {},
            ui.switch { width = 48, isOn = true },
        },
        ui.slider "Amount" {},
    }
end

-- Light, because the game paints the icon of the random toggle black.
local function presetButton()
    local face = merge(theme.style.normal.face, { normal = "#AEB6D2", hovered = "#CDD3EA", pressed = "#949CB8" })
    return ui.box "EffectInstanceButtonPrefab" {
        active = false, minWidth = theme.touch, Image { radius = theme.radius.control }, StateColors(face), Toggle {},
        ui.label { text = "", align = "Center", font = theme.font.bold, color = "#151929" },
        ui.image "Content" { size = theme.icon, solid = false, mode = "Fit" },
    }
end

local function cookiePicker()
    local group = ToggleGroup {}
    local toggles = { widgets.swatch("Plain", { group = group }, "art/cookies/plain") }
    for i, cookie in ipairs(cookies) do
        toggles[i + 1] = widgets.swatch("Cookie " .. i, { group = group, isOn = i == 1 }, cookie)
    end
    return widgets.choices("Cookies", "Effects/Cookies", group, toggles)
end

return function(display)
    local list = ui.column "Devices" { TabController {} }
    display:tab(merge(widgets.tab, { list, widgets.confetti(display) }))

    local shared = { colorList = "effects/colors", randomIcon = "art/icons/shuffle" }
    display:add("logic", Object "Effect panels" {
        CreateEffectTab {
            targetPanel = list, effectPanelPrefab = Template(panel()),
            emptyEffectPanelPrefab = Template(ui.caption "No effects" { term = "Effects/None" }),
            subTabPanelHolderPrefab = Template(ui.well "Options" { active = false, padding = 10, SubTabItem {} }),
            subTabPanelPrefab = Template(widgets.choices("Choices", nil, ToggleGroup {})),
        },
        LaserEffectFunctionality(merge(shared, { presetList = "effects/laser-shows" })),
        FogEffectFunctionality {},
        SpotlightEffectFunctionality(merge(shared, {
            presetList = "effects/head-presets", cookieList = "effects/cookies",
            cookiePickerPrefab = Template(cookiePicker()),
        })),
        FlamethrowerEffectFunctionality {},
        -- The game finds these two by their names.
        presetButton(),
        widgets.swatch("EffectColorInstanceButtonPrefab", { active = false, minWidth = theme.touch }),
    })
end
