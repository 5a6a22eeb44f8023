-- Puts a display together: every file in display/parts/ is a function that adds its piece to the frame.
local Frame = require "display.frame"
local motions = require "display.motions"
local ui = require "kit.ui"
local margin, gap = ui.theme.margin, ui.theme.gap

local aboveBottomRow = margin + 80 + gap

local function statusBar(frame)
    return ui.box "Status bar" {
        frame.statusTabs,
        ui.row "Buttons" {
            at = "TopLeft", margin = margin, frame:contents "status",
            ui.row "Ride" { CanvasGroup { alpha = 0 }, frame:contents "rideStatus" },
        },
        ui.box "Panels" { margin = { margin, Frame.belowTopRow, 0, 0 }, frame:contents "dropdowns" },
    }
end

local function sidebar(frame)
    local buttons, sheets = {}, {}
    for i, tab in ipairs(frame:sortedTabs()) do buttons[i], sheets[i] = tab.button, tab.sheet end
    local railWidth = Frame.railButton[1] + 8
    return ui.box "Sidebar" {
        CanvasGroup {}, GUIModeElement { mode = "Control" },
        ui.panel "Rail" {
            at = "TopRight", margin = { margin, Frame.belowTopRow }, padding = 4, spacing = 2, radius = 14, buttons,
        },
        ui.box "Sheets" { margin = { 0, Frame.belowTopRow, margin + railWidth + gap, aboveBottomRow }, sheets },
    }
end

local function modeSwitch(frame, hasCustomizing)
    local switch = ui.segments "Modes" {
        at = "Top", margin = { 0, margin - 3 }, width = 290, color = ui.theme.color.panel, radius = 25, shadow = 8,
        { name = "Operate", icon = "sliders", term = "display/operate", radius = 22, isOn = true },
        { name = "Customize", icon = "palette", term = "display/customize", radius = 22 },
    }
    switch.active = hasCustomizing
    frame.modes = frame:run(GUIModeChooser {
        controlToggle = switch:find "Operate", customizeToggle = switch:find "Customize",
    })
    return switch
end

-- All that shows only while a ride is operated.
local function rideControls(frame)
    local function shown(alpha, shift)
        return {
            ["."] = { ["CanvasGroup.alpha"] = alpha },
            ["../Status bar/Buttons/Ride"] = { ["CanvasGroup.alpha"] = alpha },
            Bottom = { ["Rect.position"] = { 0, -shift } }, Sidebar = { ["Rect.position"] = { shift, 0 } },
        }
    end
    local customizing = frame:contents "customize"
    return ui.box "Ride controls" {
        frame.sidebar, CanvasGroup { alpha = 0 },
        motions.twoWay { open = "openGui", close = "closeGui",
            opened = shown(1, 0), closed = shown(0, 60), seconds = 0.3 },
        ui.box "Panels" {
            CanvasGroup {}, frame.foldAway,
            -- The deck shows in both modes: a ride may be running while it is painted.
            ui.box "Bottom" {
                ui.row "Deck" {
                    at = "BottomLeft", margin = margin, align = "BottomLeft", fill = false, frame:contents "deck",
                },
            },
            sidebar(frame),
            ui.column "Customizing" {
                margin = { 0, Frame.belowTopRow, margin, aboveBottomRow }, align = "TopRight",
                CanvasGroup { alpha = 0 }, GUIModeElement { mode = "Customize" }, customizing,
            },
        },
        modeSwitch(frame, #customizing > 0),
        frame:contents "bottomRight",
    }
end

-- The options are `fairground`, and a list of `parts` in place of all.
return function(options)
    local frame = Frame.new(options)
    frame.foldAway = motions.flag("visible", true, {}, { ["."] = { ["CanvasGroup.alpha"] = 0 } }, 0.2)
    for _, name in ipairs(options.parts or modules_in "display.parts") do require(name)(frame) end
    if frame.fairground then require "display.tutorial"(frame) end

    local group, mouse, controls = CanvasGroup {}, MouseController {}, rideControls(frame)
    frame:run(RideUIActivator { ControllGroupGui = controls, canvasGroup = group })
    frame:run(KLT4_DebugHideUI { canvasGroups = { group } })
    return {
        ui.canvas "Display" {
            referenceSize = { 0, 0 },
            InGameGUIScaler { referenceResolution = ui.theme.referenceSize, referenceDPI = 96 },
            group, mouse, PointerRelay { onEnter = Call(mouse, "MouseGUIEnter"), onExit = Call(mouse, "MouseGUIExit") },
            controls,
            statusBar(frame),
            ui.row "Top right" { at = "TopRight", margin = margin, fill = false, frame:contents "topRight" },
            frame:contents "overlay",
        },
        Object "Display logic" { frame:contents "logic" },
    }
end
