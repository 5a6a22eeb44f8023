-- The developers' tools, a page at a time: each takes the place of the widget panels, and most share their corner.
local ui = require "kit.ui"

local function page(name, body)
    body.active, body.position = false, { 0, 0, 0 }
    local object = Object(name)(body)
    object:add(ObjectSwitch {})
    return object
end

local frameRate = page("Frame rate", { FPSCounter { showGUI = true } })

-- A kiosk with one of each thing that the overlay switches.
local paint = Material { smoothness = 0.5 }
local bulbs = {}
for i = -4, 4 do bulbs[#bulbs + 1] = { i * 0.28, 2.25, -1.02 } end
local crates = Object "Crates" {
    MeshRenderer { material = paint, mesh = Mesh {
        Box { size = { 0.8, 0.8, 0.8 }, bevel = 0.03, position = { -1.8, 0.4, -0.3 }, color = "#B07A45" },
        Box { size = { 0.6, 0.6, 0.6 }, bevel = 0.03, position = { -1.8, 1.1, -0.3 }, rotation = { 0, 25, 0 }, color = "#C99258" },
    } },
}
local booth = Object "Booth" {
    MeshRenderer { material = paint, mesh = Mesh {
        Box { size = { 2.2, 1, 1.5 }, bevel = 0.04, position = { 0, 0.5, 0 }, color = "#148C96" },
        Box { size = { 2.2, 1.2, 0.1 }, position = { 0, 1.6, 0.7 }, color = "#F6EEDC" },
        Cylinder { radius = 0.04, height = 1.2, position = { -1, 1.6, -0.65 }, color = "#F6EEDC" },
        Cylinder { radius = 0.04, height = 1.2, position = { 1, 1.6, -0.65 }, color = "#F6EEDC" },
        Box { size = { 2.6, 0.25, 2 }, bevel = 0.06, position = { 0, 2.3, 0 }, color = "#D22B35" },
    } },
}
local costs = page("Costs", {
    DebugTogglesOverlay { statics = crates, booths = booth },
    Object "Kiosk" {
        position = { -5, 0, -7 }, crates, booth,
        Object "Bulbs" { Bulbs { points = bulbs, radius = 0.06, material = Material { shader = "Emissive Color", color = "#FFD890" } } },
        Object "Lamp" { position = { 0, 1.9, -0.4 }, Light { color = "#FFD890", intensity = 2, range = 5 } },
    },
})

-- Axes on a cube that sways once its benchmark has set the animator going.
local sway = AnimationClip { loop = true, tracks = {
    ["."] = { rotation = { { 0, { -20, -50, 25 } }, { 2, { 20, 50, -25 } }, { 4, { -20, -50, 25 } } } },
} }
local axes = page("Axes", {
    Object "Cube" {
        position = { -5, 1.2, -7 }, DrawSampleVecs {}, TextBenchmarkDebug {},
        MeshRenderer { material = paint, mesh = Box { size = { 0.4, 0.4, 0.4 }, bevel = 0.04 } },
        Animator { graph = AnimationGraph {
            parameters = { move = false, vely = 0 }, start = "Still", states = { Still = {}, Sway = sway },
            transitions = { { from = "Still", to = "Sway", when = { move = true, vely = { above = 0 } }, duration = 0.3 } },
        } },
    },
})

-- Hands the operator a ride that is no more than its name, for whatever follows the active ride.
local standIn, switcher = Ride { rideId = "stand_in" }, DebugChangeRide {}
local rides = page("Ride switcher", {
    Object "Stand-in" { standIn },
    ui.canvas { switcher, ui.panel {
        at = "TopLeft", margin = ui.theme.margin, width = 220,
        ui.heading { text = "Active ride" },
        ui.button "Operate stand-in" { text = "Stand-in", onClick = Call(switcher, "switchride", standIn) },
        ui.button "Leave ride" { text = "Out of range", onClick = Call(switcher, "leaveRide") },
    } },
})

local function tab(name, target)
    return { name = "Show " .. name, text = name, isOn = name == "Widgets", preferredWidth = -1,
        onValueChanged = Call(target, "SetActive") }
end
local tabs = ui.canvas "Tool tabs" {
    ui.panel {
        at = "Top", margin = 36, width = 596, padding = 4, -- Below the recording page's row of buttons.
        ui.segments "Tools" {
            tab("Widgets", "/Widgets"), tab("FPS", frameRate), tab("Costs", costs), tab("Axes", axes), tab("Ride", rides),
            tab("Record", require "workshop.recording"), tab("Twins", require "workshop.older-panels"),
            tab("Lights", require "workshop.lightrig"), tab("Jingles", require "workshop.older-jingles"),
        },
    },
}

-- This canvas removes itself unless the configuration says `development = true`.
local performance = DebugPerformanceMobile {}
local switches = ui.canvas "Performance" {
    performance,
    ui.panel {
        at = "Bottom", margin = ui.theme.margin, padding = 6, layout = "row",
        ui.button "Half size" { text = "50%", onClick = Call(performance, "ToggleResolution", 0.5) },
        ui.button "Full size" { text = "100%", onClick = Call(performance, "ToggleResolution", 1) },
        ui.toggle "Sun shadows" { text = "Shadows", isOn = true, onValueChanged = Call(performance, "ToggleShadows") },
        ui.toggle "Interface" { text = "Interface", isOn = true, onValueChanged = Call(performance, "ToggleUI") },
    },
}

tabs.position, switches.position = { 0, 0, 0 }, { 0, 0, 0 }
return { frameRate, costs, axes, rides, tabs, switches }
