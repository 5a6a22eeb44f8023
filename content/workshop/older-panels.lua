-- The older twins of the ride panels, and the widgets that no played screen needs, round a small rotor that they work.
-- It is a page of the tools, and shows when its tab is chosen.
local controls = require "display.controls"
local motions = require "display.motions"
local ui = require "kit.ui"
local color, margin = ui.theme.color, ui.theme.margin

local ride, input = Ride { rideId = "rotor" }, SimpleFloatValueProvider { minValue = -1 }
local motor = MotorRideElement { valueProvider = input, fullRotationsPerMinute = 30 }

local function rotor()
    local paint, bars = Material { smoothness = 0.7 }, DummyRestraintController {}
    local function view(name, type, position, rotation)
        return Object(name) { position = position, rotation = rotation,
            RideCamera { type = type }, Camera {}, PostProcessing {} }
    end
    return Object "Test rotor" {
        position = { 0, 0, -12 }, ride, RideCommandExecuter {}, RideCameraChange {}, RideSecurityManager {},
        MotorenGUIDataProvider { motorRideElements = { motor }, zeroableRideElements = { motor } },
        LeftRightButtonDataProvider { rideElementToSteer = motor },
        Object "Restraints" { ConstrainedSecurityMechanism { securityMechanism = bars }, bars },
        Object "Vanes" {
            input, motor, RideElementGUISpecification { _id = "rotor.vanes", type = "ROTOR" },
            MeshRenderer { material = paint, mesh = Mesh {
                Cylinder { radius = 0.5, topRadius = 0.1, height = 1.6, position = { 0, 0.8, 0 }, color = "#F2B233" },
                Box { size = { 3, 0.3, 0.3 }, bevel = 0.08, position = { 0, 1.6, 0 }, color = "#D22B35" },
                Box { size = { 0.3, 0.3, 3 }, bevel = 0.08, position = { 0, 1.6, 0 }, color = "#148C96" },
            } },
        },
        view("Front", "Orbit", { 5, 3, -5 }, { 14, -45, 0 }), view("Above", "Static", { 0, 8, -2 }, { 72, 0, 0 }),
    }
end

local function ridePanel()
    local switcher, steering = DebugChangeRide {}, LeftRightSteeredElementGUI {}
    local function steer(name, icon, operation)
        return ui.button(name) { icon = icon, growX = 1,
            PointerRelay { onDown = Call(steering, operation), onUp = Call(steering, "releaseLeftOrRight") } }
    end
    local motors, security, groups = ui.row "Motors" {}, ui.row "Security" {}, ui.column "Groups" { ToggleGroup {} }
    local numbers, chosen = ui.row "Numbers" { reversed = true }, ToggleGroup {}
    return ui.panel "Older panels" {
        at = "TopLeft", margin = margin, width = 280, switcher, steering, chosen,
        ControllsStatusBarGenerator { targetPanel = motors, motorTemplate = controls.lever() },
        SecurityControlsGenerator { targetPanel = security, topToggleTemplate = controls.restraints() },
        CameraTabGenerator {
            targetPanel = groups, cameraButtonTemplate = Template(ui.toggle { text = "", width = 44 }),
            cameraPanelTemplate = Template(ui.labelled { text = "" }),
        },
        CameraSelectionGUI { targetContainer = numbers, camChangeButton = "OperatorPanelCamera",
            elementTemplate = Template(ui.row {
                Toggle { group = chosen }, ui.divider "Trennstrich" { vertical = true },
                ui.image "Button" { size = 44, radius = 10,
                    StateColors { normal = color.well, lit = color.accentPressed },
                    ui.label "Cam Num" { align = "Center" } },
            }) },
        ui.button "Operate rotor" { text = "Operate the rotor", style = "primary",
            onClick = Call(switcher, "switchride", ride) },
        ui.row { fill = false, motors, security },
        ui.row { steer("Steer left", "left", "leftPushed"), steer("Steer right", "right", "rightPushed") },
        ui.caption { text = "Backspace holds the rotor at zero.", TmpMotorTurndownGUI {} },
        groups, ui.labelled { text = "By index", numbers },
    }
end

local function slidingTab()
    local tab = SidebarTabItem {}
    local button = ui.button "Slide" { text = "Sliding tab", at = "Top", stretch = "width",
        onClick = Call(tab, "Toggle"),
        motions.twoWay { open = "closebutton", close = "openbutton",
            opened = { ["."] = { ["Button.marked"] = true } }, closed = { ["."] = { ["Button.marked"] = false } } } }
    local panel = ui.box "Sliding panel" { at = "Top", stretch = "width", height = 96, CanvasGroup { alpha = 0 },
        ui.caption { text = "The entry grows, and then this appears.", align = "BottomLeft", margin = 8 } }
    local entry = ui.box { minHeight = ui.theme.touch, tab, button, panel }
    tab.buttonToMove, tab.buttonLayoutElement, tab.panelToOpen, tab.canvasGroup = button, entry, panel, panel
    return entry
end

local function looseWidgets()
    local day, night = ui.icon "Day" { icon = "sun" }, ui.icon "Night" { icon = "moon" }
    local power = ui.switch "Spin" { text = "Followers", SwitchStateByImageFading { on = day, off = night } }
    local hint = ShowTextHintGUI { hintText = ui.label { color = color.accent, growX = 1 } }
    local area = ui.caption "Area" { text = "An area that folds away." }
    local fold = ui.toggle "Fold" { text = "Area" }
    return ui.panel "Loose widgets" {
        at = "TopRight", margin = margin, width = 280, hint,
        ToggleAreaButton { button = fold, panelToOpen = area },
        slidingTab(), power,
        ui.row {
            spacing = 16, fill = false, ui.box { size = 22, day, night },
            ui.icon { icon = "settings", RotateWhenToggleOn { toggle = power, speed = 90 } },
            ui.scrollbar { width = 80, handleSize = 0.4, ScrollbarSwitch { toggle = power }, ScrollbarOnScroll {} },
        },
        ui.row { ui.button "Hint" { text = "Hint", onClick = Call(hint, "showHint", "enter_ride") }, hint.hintText },
        fold, area,
    }
end

return Object "Older twins" {
    active = false, position = { 0, 0, 0 }, ObjectSwitch {}, rotor(), ui.canvas { ridePanel(), looseWidgets() },
}
