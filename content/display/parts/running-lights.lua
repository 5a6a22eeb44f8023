-- The running-light tab: a panel for each running light of the ride, with its programs folded up below it.
local ui = require "kit.ui"
local theme = ui.theme

local function panel()
    local arrow = ui.icon "Arrow" { icon = "right", size = 18, color = theme.color.accent }
    return Template(ui.well "Light" {
        padding = { 10, 0, 10, 6 }, spacing = 0,
        TabButtonState { arrowPanel = arrow, arrowRight = "art/icons/right", arrowDown = "art/icons/down" },
        ui.row {
            ui.row "Programs" {
                growX = 1, height = theme.touch, spacing = 6, fill = false, Image { color = theme.color.clear }, Button {},
                arrow, ui.label { font = theme.font.strong, growX = 1, overflow = "Ellipsis", StateColors {} },
            },
            ui.switch "StateToggle" {},
        },
        ui.row {
            ui.slider "Speed" { growX = 1, height = 34, maxValue = 5, value = 1 },
            ui.toggle "AutoToggle" { term = "lights/automatic", height = 34, fontSize = 13 },
        },
    })
end

local function subPanel()
    local allOrNone = SetAllNoneInToggleGroup {}
    local function choose(name, term, operation)
        return ui.button(name) { term = term, style = "quiet", fontSize = 13, onClick = Call(allOrNone, operation) }
    end
    return Template(ui.column "Programs" {
        spacing = 6, padding = { 0, 0, 0, 6 }, SubTabItem {},
        ui.grid "Content" {
            columns = 3, cellSize = { 0, 34 }, spacing = 4, allOrNone,
            ui.caption { term = "lights/programs" }, choose("All", "lights/all", "SetAll"),
            choose("None", "lights/none", "SetNone"),
        },
        ui.segments "Order" {
            { name = "CycleToggle", term = "lights/in_order", height = 34, fontSize = 13, isOn = true },
            { name = "RandomToggle", term = "lights/at_random", height = 34, fontSize = 13 },
        },
        ui.row {
            fill = false,
            ui.checkbox "DuringStrobeToggle" { term = "lights/during_strobe", growX = 1 },
            ui.button "RepeatButton" { text = "repeat 3x", size = { 100, 34 }, fontSize = 13 },
        },
    })
end

return function(display)
    local lights = ui.column "Light list" { spacing = 6, TabController {} }
    display:tab { name = "Running lights", icon = "running-light", term = "lights/running_tab", title = "lights/running",
        order = 20, width = 360, lights }
    display:run(LauflichtTabGenerator {
        targetPanel = lights, runningLightPanelPrefab = panel(), runningLightSubPanelPrefab = subPanel(),
        runningLightPresetPrefab = Template(ui.toggle "Program" { text = "", fontSize = 13 }),
    })
end
