-- The operator's desk in the booth: the main controls and a unit for each of the ride's controls, below a strip with
-- the timer and the switches for the lights.
local controls = require "kit.console.controls"
local list = require "kit.list"
local shapes = require "kit.shapes"
local units = require "kit.console.units"
local vector = require "kit.vector"
local box, button = shapes.box, controls.button

local width, mainWidth, stripHeight, slope = 1.98, 0.36, 0.17, 27
local height = units.height + stripHeight + 0.03
local left, rowY, stripY = 0.02 - width / 2, 0.01 + (units.height - height) / 2, (height - stripHeight) / 2 - 0.01

local function body(ride)
    local depth, rise = height * vector.cos(slope), height * vector.sin(slope)
    local side = { { -depth / 2, 0 }, { -depth / 2, 0.04 }, { depth / 2, rise + 0.04 }, { depth / 2 + 0.05, rise + 0.04 },
        { depth / 2 + 0.08, 0 } }
    return controls.piece { name = "Body", turn = { 0, -90, 0 },
        shapes.extrude { outline = side, depth = width, paint = "#9aa2b0" },
        list.map({ -1, 1 }, function(sign)
            return shapes.extrude { outline = side, depth = 0.04, bevel = 0.008, scale = { 1.04, 1.08, 1 },
                at = { 0, 0, sign * width / 2 }, paint = ride.design.palette[1] }
        end),
    }, { 0, 0.05 + rise / 2, 0 }
end

local function plate(name, x, y, size)
    return controls.piece { name = name, at = { x, y, 0.005 },
        box { size = { size[1] - 0.012, size[2] - 0.012, 0.012 }, bevel = 0.004, paint = "#272c3a" } }
end

local function mainControls(x)
    local key, stop = controls.keySwitch { -0.085, 0.065, 0 }, controls.stopButton { 0.08, 0.07, 0 }
    local on = button { name = "On", at = { -0.085, -0.09 }, color = "green", symbol = "on", scale = 1.25 }
    local off = button { name = "Off", at = { 0.08, -0.09 }, color = "red", symbol = "off", scale = 1.25 }
    return Object "Main controls" {
        position = { x, rowY, 0 }, plate("Plate", 0, 0, { mainWidth, units.height }), key, stop, on, off,
        PanelMainControls { mainControl = key, securityStop = stop, globalOnButton = on, globalOffButton = off },
    }
end

local function row(x)
    local elements = Object "Elements" { position = { x + units.width / 2, rowY, 0 }, rotation = units.aboutTurn,
        Element3DLayoutGroup {}, units.generator }
    -- It grows with the row, and shows in the gaps between the units.
    local rail = controls.piece { name = "Rail", at = { x + 0.03, rowY, 0 },
        box { size = { 1, units.height - 0.06, 0.004 }, at = { 0.5, 0, 0.004 }, paint = "rubber" } }
    rail:add(PultScaler { motorenGUI = elements })
    return { elements, rail }
end

local function timer()
    local digits = controls.label { text = "00:00", at = { 0, 0, -0.008 }, size = 0.085, color = "#ff5030" }
    return Object "Timer" { position = { left + 0.17, stripY, 0 }, ControlTimer { text = digits }, digits,
        controls.piece { name = "Window", box { size = { 0.3, 0.12, 0.012 }, bevel = 0.004, paint = "rubber" } } }
end

local function lightButtons()
    local object = Object "Spotlights" { position = { left + 0.3, stripY, 0 } }
    local fields = {}
    for i, name in ipairs { "yellow", "red", "blue", "green", "white", "magenta", "off" } do
        fields[name] = object:add(button { name = name, at = { i * 0.086, 0 }, scale = 0.9,
            color = name == "off" and "black" or name, symbol = name == "off" and "off" or nil })
    end
    object:add(Light3DControls(fields))
    return object
end

local function lightSwitches(ride)
    local count = 1 -- The sign has one too.
    for _ in pairs(ride.lights) do count = count + 1 end
    local pitch = math.min(0.17, 0.94 / count)
    local switch = controls.toggleSwitch(pitch)
    switch.rotation = units.aboutTurn
    switch:add(Element3D { size = { pitch, stripHeight } })
    -- High on the strip, so that a name in two lines has room under its switch.
    return Object "Running lights" { position = { left + 0.96 + pitch / 2, stripY + 0.034, 0 }, rotation = units.aboutTurn,
        Element3DLayoutGroup {}, RunningLights3DControls { switchTemplate = Template(switch) } }
end

return function(ride)
    local casing, faceAt = body(ride)
    local rowWidth = (#ride.controls + 1) * units.width
    if mainWidth + rowWidth > width then error(ride.id .. " has more controls than its desk has room for") end
    local rowLeft = (mainWidth - rowWidth) / 2

    ride:mountsFor("console")[1].object:add(Object "Console" {
        tag = "pult", casing,
        -- From outside the booth only the body is drawn.
        Object "Face" { position = faceAt, rotation = { 90 - slope, 0, 0 },
            LodGroup { size = 2, { screenHeight = 0.3 } },
            plate("Strip", 0, stripY, { width - 0.03, stripHeight }),
            timer(), lightButtons(), lightSwitches(ride), mainControls(rowLeft - mainWidth / 2), row(rowLeft),
        },
    })
end
