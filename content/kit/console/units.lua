-- The templates of the desk's units, one for each kind of controllable element.
local controls = require "kit.console.controls"
local shapes = require "kit.shapes"
local button = controls.button

local units = { width = 0.21, height = 0.35 }

-- A layout group lines things up towards its -x. So rows are turned half round, and what stands in them turned back.
units.aboutTurn = { 0, 180, 0 }

local plate = controls.piece { name = "Plate",
    shapes.box { size = { units.width - 0.012, units.height - 0.012, 0.012 }, bevel = 0.004, at = { 0, 0, 0.005 },
        paint = "#272c3a" },
    shapes.box { size = { units.width - 0.04, 0.003, 0.002 }, at = { 0, 0.113, -0.001 }, paint = "#ffb020" },
}

local function unit(name, element, ...)
    return Template(Object(name) {
        rotation = units.aboutTurn, Element3D { size = { units.width, units.height } }, element,
        plate, controls.label { at = { 0, 0.14 }, width = units.width - 0.025 }, ...
    })
end

local function engine()
    local on = button { name = "On", at = { -0.047, -0.117 }, color = "green", symbol = "on" }
    local creep = button { name = "Creep", at = { 0.047, -0.117 }, color = "blue", symbol = "creep" }
    local lever, knob = controls.lever { 0, 0.02, 0 }, controls.knob { 0, 0.015, 0 }
    return unit("Engine", EngineConsoleFloatElement { onButton = on, boardingButton = creep, joystick = lever, poti = knob },
        on, creep, lever, knob)
end

local function hydraulic()
    local up = button { name = "Up", at = { 0, 0.062 }, color = "amber", symbol = "up" }
    local down = button { name = "Down", at = { 0, -0.031 }, color = "amber", symbol = "down" }
    local on = button { name = "On", at = { -0.047, -0.117 }, color = "green", symbol = "on" }
    local off = button { name = "Off", at = { 0.047, -0.117 }, color = "red", symbol = "off" }
    return unit("Hydraulic", HydraulicConsoleFloatElement { upButton = up, downButton = down, onButton = on, offButton = off },
        up, down, on, off)
end

-- `on` and `off` are { color, symbol }; `lit` says that the class has a lamp.
local function pair(name, class, lit, on, off)
    on = button { name = "On", at = { 0, 0.04 }, color = on[1], symbol = on[2], scale = 1.25 }
    off = button { name = "Off", at = { 0, -0.09 }, color = off[1], symbol = off[2], scale = 1.25 }
    return unit(name, class { onButton = on, offButton = off, onGlow = lit and on or nil }, on, off)
end

local function restraints()
    local close = button { name = "Close", at = { 0, 0.05 }, color = "green", symbol = "locked", scale = 1.2 }
    local open = button { name = "Open", at = { -0.047, -0.09 }, color = "amber", symbol = "unlocked" }
    local horn = button { name = "Horn", at = { 0.047, -0.09 }, color = "blue", symbol = "horn" }
    return unit("Restraints", RestraintConsoleElement { onButton = close, offButton = open, hornButton = horn, onGlow = close },
        close, open, horn)
end

units.generator = ControlableElementsForConsoleGenerator {
    engineTemplate = engine(),
    freeValueHydraulicTemplate = hydraulic(),
    boolBasedHydraulicTemplate = pair("Lift", BoolConsoleElement, false, { "amber", "up" }, { "amber", "down" }),
    boolOnOffTemplate = pair("On and off", OnOffBoolConsoleElement, true, { "green", "on" }, { "red", "off" }),
    breakTemplate = pair("Brake", OnOffBoolConsoleElement, true, { "red", "on" }, { "black", "off" }),
    restraintsTemplate = restraints(),
}

return units
