-- The customize mode: a sheet whose pages are built for each ride, above the buttons of the edit history.
local pickers = require "display.customize.pickers"
local ui = require "kit.ui"
local merge = require("kit.ui.node").merge
local theme = ui.theme

-- A line of a page; what leads on stands at its right end. Its name comes from the ride's content, and one that has no
-- text in the player's language stands out.
local function line(name, options)
    return ui.row(name) {
        height = theme.touch, padding = options.padding, spacing = 10, fill = false,
        Image { radius = theme.radius.control }, StateColors(merge(theme.style.normal.face)),
        Button {}, options.before or {},
        ui.label { font = theme.font.strong, growX = 1, minFontSize = 12, overflow = "Ellipsis", markMissing = true },
        options.after or {},
    }
end

local function groupButton()
    return line("Group", { padding = { 14, 0, 10, 0 }, after = ui.icon { icon = "right", color = theme.color.accent } })
end

local function partPanel(preview)
    local arrow = ui.icon "Arrow" { icon = "right", size = 16, color = theme.color.muted }
    return line("Part", { padding = { 10, 0, 0, 0 }, after = preview, before = {
        TabButtonState { arrowPanel = arrow, arrowRight = "art/icons/right", arrowDown = "art/icons/down" }, arrow,
    } })
end

local function colorPreview()
    local ramp = ui.box "Ramp" { margin = { 0, 9, 10, 9 }, RawImage { radius = 7 },
        ui.image "Rim" { radius = 7, outline = 1, color = "#FFFFFF40" } }
    return { ColorPickerPreview { Preview1 = ramp }, ui.box "Preview" { size = { 62, theme.touch }, ramp } }
end

local function page()
    return ui.column "Page" { SubTabItem {}, ui.column "Parts" { spacing = 6, TabController {} } }
end

local function header(proxy)
    return ui.row "Header" {
        spacing = 2, fill = false,
        ui.button "Back" { icon = "back", style = "quiet" },
        ui.row "Page title" {
            height = theme.touch, growX = 1, padding = { 2, 0 }, Image { color = theme.color.clear }, Button {},
            ui.title {
                term = "Customization/Overview", markMissing = true, fontSize = 18, growX = 1, overflow = "Ellipsis",
            },
        },
        ui.button "Close" { icon = "close", style = "quiet", onClick = Call(proxy, "Close") },
    }
end

local function historyBar()
    return ui.row "History" {
        spacing = 6,
        ui.button "Undo" { icon = "undo" },
        ui.button "Redo" { icon = "redo" },
        ui.button "Discard" { term = "Customization/discard", growX = 1 },
        ui.button "ConfirmButton" { term = "Customization/confirm", style = "primary", growX = 1 },
    }
end

return function(display)
    local tab = CustomizeModeTab { controlToggle = "/Display/Ride controls/Modes/Operate" }
    local proxy = CustomizationTabCloseProxy { tabToProxy = tab }
    local top, bar, recent, strip = header(proxy), historyBar(), pickers.recentColors()
    local overview = ui.column "Overview" { spacing = 6, SubTabItem {} }
    local pages = ui.column "Group pages" {}

    display:add("customize", ui.panel "Customizer" {
        width = 372, color = "#151929FA", padding = { 16, 6, 16, 16 }, tab, proxy,
        top,
        ui.scroll {
            ui.column "Pages" { spacing = 0, TabController {}, RefreshScrollrectOnTabChange {}, overview, pages },
        },
        recent, ui.divider {}, bar,
    })

    local handler = display:run(CustomizationCommandHandler {
        undoButton = bar:find "Undo", redoButton = bar:find "Redo", discardButton = bar:find "Discard",
    })
    local button, subTab, grid = Template(groupButton()), Template(page()), Template(pickers.grid())
    local color = Template(pickers.color(recent, strip))
    local function pictureItem(name) return Template(pickers.item(name, { mode = "Cover" })) end

    display:add("logic", Object "Customize tab" {
        RideInfoTabGenerator {
            commandHandler = handler, groupPanelPrefab = button, subTabPanelPrefab = subTab, partPickerPrefab = grid,
            titlePanelPrefab = Template(ui.heading { height = 24, align = "BottomLeft", markMissing = true }),
            namePanelPrefab = Template(ui.field { placeholder = { term = "Customization/type_here" } }),
            singleColorPrefab = color, twoColorPrefab = Template(pickers.colors(color, {})),
            themeItemPrefab = pictureItem "Theme",
        },
        KLT4_CustomizeTabGenerator {
            targetPanel = overview, targetForSubTabPanel = pages, commandHandler = handler, confirmAndDiscardBar = bar,
            groupButton = top:find "Page title", groupButtonArrow = top:find "Back",
            groupPanelPrefab = button, subTabPanelPrefab = subTab, partPickerPrefab = grid,
            colorPartPanelPrefab = Template(partPanel(colorPreview())), customPartPanelPrefab = Template(partPanel()),
            colorPickerSinglePrefab = color, colorPickerSingleHolder = Template(pickers.holder()),
            colorPickerMultiplePrefab = Template(pickers.colors(color, SubTabItem {})),
            customPartItemPrefab = Template(pickers.item("Piece", { mode = "Fit", sprite = "art/pieces/none" })),
            texturePartItemPrefab = pictureItem "TexturePartButton",
            placeHolderPartItemPrefab = Template(ui.box "Empty cell" {}),
            instanceSelectionPrefab = Template(pickers.instanceChooser()),
        },
    })
end
