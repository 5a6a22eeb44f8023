-- The settings screen: a function of the call that closes it, which gives an object that fills its parent. Deactivate
-- that object, or one above it, in order to close it: this is what saves the settings.
local motions = require "display.motions"
local ui = require "kit.ui"
local color = ui.theme.color

local controlWidth = 430

local function choice(options)
    local function marked(on) return { ["."] = { ["Button.marked"] = on } } end
    local button = ui.button(options)
    button:add(motions.flag("Selected", false, marked(true), marked(false)))
    return Template(button)
end

local function row(setter, ...) return Template(ui.labelled { text = "", height = ui.theme.touch, setter, ... }) end

local function toggleRow()
    local setter = BoolBasedSettingSetter {}
    setter.toggle = ui.switch { text = "", height = ui.theme.touch,
        onValueChanged = Call(setter, "SetMyValue"), setter }
    return Template(setter.toggle)
end

local function sliderRow()
    local setter = FloatBasedSettingSetter { feedbackText = ui.label "Share" { width = 36,
        align = "Right", color = color.muted } }
    setter.slider = ui.slider { width = controlWidth - 48, onValueChanged = Call(setter, "SetMyValue") }
    return row(setter, setter.slider, setter.feedbackText)
end

local function dropdownRow()
    local setter = LevelBasedSettingSetter {}
    setter.dropdown = ui.dropdown { width = controlWidth, onValueChanged = Call(setter, "SetMyValue") }
    return row(setter, setter.dropdown)
end

local function levelsRow()
    local picker = ui.well "Levels" {
        layout = "row", size = { controlWidth, ui.theme.touch }, spacing = 2, padding = 0, radius = 10,
        MultiLevelPicker {},
    }
    return row(LevelBasedSettingSetter { picker = picker }, picker)
end

local function page()
    local scroll = ui.scroll { spacing = 0 }
    scroll:add(SubTabItem {}, ScrollViewContentSpecifier { content = scroll:find "Content" })
    return Template(scroll)
end

return function(onClose)
    local categories = ui.column "Categories" { width = 160, spacing = 4, MultiLevelPicker {} }
    local pages = ui.box "Pages" { growX = 1 }
    return ui.box "Settings screen" {
        TabController {},
        SettingsScreenGenerator {
            categoriesHolder = categories, contentHolder = pages, contentTemplate = page(),
            categoryTabTemplate = choice { text = "", style = "quiet", align = "Left" },
            toggleTabTemplate = toggleRow(), sliderTabTemplate = sliderRow(), dropDownTabTemplate = dropdownRow(),
            multiChoiceTabTemplate = levelsRow(), spacerTemplate = Template(ui.box "Gap" { height = 13 }),
            multiChoiceInnerButtonTemplate = choice { text = "", style = "quiet", fontSize = 14,
                growX = 1, preferredWidth = 0 },
        },
        ui.backdrop { Button { onClick = onClose } },
        ui.panel "Window" {
            at = "Center", size = { 940, 630 }, padding = { 24, 18, 28, 24 }, spacing = 12, color = color.popup,
            ui.row "Header" {
                spacing = 12, fill = false, ui.icon { icon = "settings", size = 26, color = color.accent },
                ui.title { term = "display/settings", growX = 1 },
                ui.button "Close" { icon = "close", style = "quiet", onClick = onClose },
            },
            ui.row { growY = 1, preferredHeight = 0, spacing = 18, categories, ui.divider { vertical = true }, pages },
        },
    }
end
