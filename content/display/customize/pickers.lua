-- What unfolds below a part's panel: colour pickers, and grids of pictures.
local ui = require "kit.ui"
local theme = ui.theme

local pickers = {}

local padding = 8

local function wellFace() return Image { color = theme.color.well, radius = theme.radius.control + 3 } end

-- The five colours used last, shown while any colour picker is. Returns the object and its component.
function pickers.recentColors()
    local strip = LastPickedColors { colorButtons = {} }
    for i = 1, 5 do
        strip.colorButtons[i] = ui.image("Recent colour " .. i) {
            size = theme.touch, radius = theme.touch / 2, scale = 0.8, StateColors { hovered = "#D8D8D8" },
            Button { onClick = Call(strip, "pickColor", i - 1) },
        }
    end
    local object = ui.row "Recent colours" {
        active = false, height = theme.touch, spacing = 0, strip, ObjectSwitch {},
        ui.caption { term = "Customization/recent", growX = 1 }, strip.colorButtons,
    }
    return object, strip
end

function pickers.color(stripObject, strip)
    local picker = ColorPicker {
        backroundPanel = ui.image "Picked colour" { width = 48, growY = 1, radius = theme.radius.control },
        onHidden = Call(stripObject, "SetActive", false),
    }
    picker.onShown = { Call(stripObject, "SetActive", true), Call(strip, "changeColorPicker", picker) }
    local function channel(name, color)
        local slider = ui.slider(name) { color = color, PointerRelay { onUp = Call(strip, "addColorButton") } }
        picker["slider" .. name] = slider
        return slider
    end
    return ui.row "Colour picker" {
        picker, spacing = 12, picker.backroundPanel,
        ui.column { growX = 1, spacing = 0,
            channel("Red", "#FF5A5A"), channel("Green", "#4CD97B"), channel("Blue", "#4F9BFF") },
    }
end

-- Takes a single colour picker.
function pickers.holder() return ui.well "Colours" { padding = padding, SubTabItem {} } end

function pickers.colors(colorPicker, tab)
    local buttons, holder = ui.row "Colour buttons" { spacing = 4 }, ui.column "Holder" {}
    local button = ui.row "Colour button" {
        height = theme.touch, preferredWidth = 0, growX = 1, padding = { 10, 0 }, align = "Center", fill = false,
        Image { radius = theme.radius.control }, StateColors { normal = theme.color.clear, hovered = "#C8D2FF1C" },
        Button {},
        ui.image "Marker" {
            ignoreLayout = true, radius = theme.radius.control, outline = 1.5, color = theme.color.accent,
        },
        ui.image "ColorPreview" { size = 20, radius = 10 },
        ui.label { font = theme.font.strong, fontSize = 13, minFontSize = 10, overflow = "Ellipsis" },
    }
    return ui.well "Colours" {
        padding = padding, tab, buttons, holder,
        MultipleColorPicker { pickerPrefab = colorPicker, PickerHolder = holder, colorButtonHolder = buttons,
            ColorButtonInstancePrefab = Template(button) },
    }
end

-- Two arrows with a text between them; `names` are those of the three.
local function stepper(names, options)
    local function arrow(name, icon) return ui.button(name) { icon = icon, style = "quiet" } end
    options.spacing, options.align, options.fill = 0, "Center", false
    options[#options + 1] = {
        arrow(names[1], "left"),
        ui.label(names[2]) { width = 36, align = "Center", font = theme.font.strong },
        arrow(names[3], "right"),
    }
    return ui.row(options)
end

function pickers.instanceChooser()
    return stepper({ "Previous", "Instance", "Next" }, {
        name = "Instances",
        InstanceSelectionController { previousButton = "Previous", nextButton = "Next",
            selectedInstaceText = "Instance" },
    })
end

function pickers.grid()
    return ui.grid "Choices" {
        columns = 3, cellSize = { 0, 80 }, spacing = 4, padding = { 0, theme.touch, 0, 0 },
        SubTabItem {}, ToggleGroup {},
        stepper({ "PageDown", "PageText", "PageUp" },
            { name = "PageSystemHead", ignoreLayout = true, at = "Top", height = theme.touch }),
    }
end

-- A cell of the grid, with a ring round it while it is on. `picture` holds the options of its image.
function pickers.item(name, picture)
    local radius = theme.radius.control
    picture.name, picture.margin, picture.radius = "Image", 5, radius - 2
    return ui.box(name) {
        wellFace(), Toggle {}, ui.image(picture),
        ui.image "Ring" {
            radius = radius + 3, outline = 2.5,
            StateColors { normal = theme.color.clear, hovered = "#FFFFFF60", lit = theme.color.accent },
        },
    }
end

return pickers
