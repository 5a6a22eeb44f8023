-- The fairground's menu: the rides to go to, the map, the settings and the way out. `settingsScreen(onClose)` builds
-- the settings. Returns the object and its PauseMenu.
local list = require "kit.list"
local plots = require "kit.park.plots"
local ui = require "kit.ui"
local widgets = require "flow.widgets"

local map, mapSize = plots.map, 900

local function page(name, content)
    return ui.box(name) { CanvasGroup { alpha = 0, blocksPointer = false }, TabItem { panelToOpen = content }, content }
end

local function ridesPage(teleporter)
    return page("Rides page", ui.scroll "Ride list" {
        layout = "grid", columns = 5, cellSize = { 0, 146 }, spacing = 10,
        RideOverviewGenerator { teleporter = teleporter,
            buttonTemplate = Template(widgets.rideButton { name = "Ride button", text = "" }) },
    })
end

-- Just below the ride on the map: dark lettering on the map itself, so that it reads as a label and not as a button.
local function nameplate(plot)
    local scale, width = mapSize / (map.tileSize * map.gridWidth), 120
    return ui.box("Plate " .. plot.design.id) {
        at = "BottomLeft", size = { width, 24 },
        margin = { (plot.at[1] - map.offset[1]) * scale - width / 2, (plot.at[3] - map.offset[2] - 14) * scale },
        ui.label { text = plot.design.name, font = ui.theme.font.bold, fontSize = 15, align = "Center",
            color = ui.theme.color.popup },
    }
end

local function mapPage()
    local arrow = ui.box "Player arrow" { size = 40,
        ui.image { radius = 20, color = "#e8324f", shadow = 8 }, ui.image { radius = 20, outline = 2.5 },
        ui.icon { icon = "arrow", size = 26, rotation = { 0, 0, 180 } } }
    local picture = ui.image "Map picture" { sprite = map.picture, at = "BottomLeft", size = mapSize,
        list.map(plots.taken, nameplate), arrow,
        LevelToMapLocation { tileSize = map.tileSize, gridWidth = map.gridWidth, offset = map.offset } }
    local view = ui.box "Map view" { Mask {}, picture,
        ScrollView { content = picture, horizontal = true, vertical = true } }
    local tab = page("Map page", view)
    picture:add(PlayerMapLocation { parentTab = tab, playerIcon = arrow, viewPort = view })
    return tab
end

local function animator()
    local function pose(alpha, scale)
        return AnimationClip { tracks = { Window = { scale = { scale, scale, 1 } },
            Screen = { ["CanvasGroup.alpha"] = alpha } } }
    end
    return Animator { realTime = true, graph = AnimationGraph {
        triggers = { "pauseOpen", "pauseClose" }, start = "Closed",
        states = { Closed = pose(0, 0.94), Open = pose(1, 1) },
        transitions = {
            { to = "Open", when = "pauseOpen", duration = 0.2 },
            { to = "Closed", when = "pauseClose", duration = 0.15 },
        },
    } }
end

return function(settingsScreen)
    local menu, teleporter, tabs, group = PauseMenu {}, RideTeleporter {}, TabController {}, ToggleGroup {}
    local rides, plan = ridesPage(teleporter), mapPage()
    local toggle = Call(menu, "TogglePause")
    local exit = UnsavedEditsGuard { onLeave = Call(menu, "GoToMainMenu") }
    local settings = widgets.settings(settingsScreen)

    -- Escape may have closed the menu with the settings still up; it opens on a tab all the same.
    local function tabButton(name, icon, term, tab)
        return ui.toggle(name) { icon = icon, term = term, group = group, style = "quiet", width = 168,
            onValueChanged = { Call(tabs, "OpenTab", tab), widgets.switch(settings, false) } }
    end
    menu.defaultTabButton = tabButton("Rides", "ride", "menu/rides", rides)

    return ui.box "Pause menu" {
        menu, exit, teleporter, animator(),
        ui.box "Screen" {
            CanvasGroup { alpha = 0 }, ui.backdrop { Button { onClick = toggle } },
            ui.panel "Window" {
                at = "Center", size = { mapSize + 40, 630 }, padding = 20, spacing = 14, color = ui.theme.color.popup,
                ui.row "Header" {
                    fill = false, group,
                    ui.well { layout = "row", spacing = 2,
                        menu.defaultTabButton, tabButton("Map", "map", "menu/map", plan) },
                    ui.spacer { growY = 0 },
                    ui.button "Settings" { icon = "settings", term = "menu/settings",
                        onClick = widgets.switch(settings, true) },
                    ui.button "Main menu" { icon = "home", term = "menu/main", onClick = Call(exit, "Leave") },
                    ui.button "Resume" { icon = "play", term = "menu/resume", style = "primary", onClick = toggle },
                },
                ui.box "Pages" { growY = 1, tabs, rides, plan },
            },
            settings,
        },
    }, menu
end
