-- Buttons, switches, levers and labels for the operator's desk. They lie in the xy plane and stand out towards -z.
local curves = require "kit.curves"
local list = require "kit.list"
local model = require "kit.model"
local shapes = require "kit.shapes"
local sounds = require "kit.sounds"
local box, lathe = shapes.box, shapes.lathe

local controls = {}

local outwards = { -90, 0, 0 }
local ink = Material { name = "Desk lettering", shader = "Unlit", glow = 0.9 }

local function piece(part)
    local object, found = model.object(part)
    found.renderer.castShadows = false
    return object
end
controls.piece = piece

-- Copies of a shape share one mesh, so that they are drawn together.
local function shared(part)
    local renderer = piece(part):get "MeshRenderer"
    return function(name, at) return Object(name) { position = at, renderer } end
end

-- Moves `child` between two poses by the parameter "on".
local function twoWay(child, off, on)
    return AnimationGraph {
        parameters = { on = false }, start = "Off",
        states = { Off = AnimationClip { tracks = { [child] = off } }, On = AnimationClip { tracks = { [child] = on } } },
        transitions = {
            { from = "Off", to = "On", when = { on = true }, duration = 0.06 },
            { from = "On", to = "Off", when = { on = false }, duration = 0.06 },
        },
    }
end

local function touchArea(width, height)
    return BoxCollider { size = { width, height, 0.05 }, center = { 0, 0, -0.02 } }
end

-- { text, at, size, width, height, color }, in metres. A label without a text is the one that the desk's code fills
-- in. One that would shrink to its width may take two lines within its height.
function controls.label(label)
    return Object "Label" {
        position = { label.at[1], label.at[2], label.at[3] or -0.003 }, tag = label.text and "ignore",
        WorldText { font = "fonts/Inter-Bold", text = label.text, fontSize = (label.size or 0.04) * 10,
            maxWidth = label.width, maxHeight = label.height, color = label.color or "#f4f3ee", material = ink,
            castShadows = false },
    }
end

local function glass(dark, lit)
    return { off = Material { color = dark, emission = dark, emissionGain = 0.25, smoothness = 0.8 },
        on = Material { color = lit, emission = lit, glow = 1.7 } }
end

local glasses = {
    green = glass("#1c7a3c", "#30f070"), red = glass("#c01f28", "#ff3030"), amber = glass("#b8780c", "#ffb020"),
    blue = glass("#2850d0", "#4080ff"), white = glass("#d8dce4", "#ffffff"), yellow = glass("#e8d020", "#fff040"),
    magenta = glass("#c828b8", "#ff40f0"), black = glass("#26282e", "#707888"),
}

local bezel = shared { lathe { turn = outwards, sides = 14, paint = "chrome",
    profile = { { 0.043, 0 }, { 0.041, 0.01 }, { 0.033, 0.011 } } } }
local cap = Mesh { rotation = outwards, Lathe { sides = 14, profile = { { 0.033, 0 }, { 0.033, 0.019 }, { 0.029, 0.023 },
    { 0, 0.023 } } } }
local push = twoWay("Cap", { offset = { 0, 0, 0 } }, { offset = { 0, 0, 0.009 } })

local function symbol(...)
    local mesh = Mesh { position = { 0, 0, -0.0245 }, scale = 0.02, ... }
    return function() return Object "Symbol" { MeshRenderer { mesh = mesh, material = ink, castShadows = false } } end
end
local function triangle(turn) return Fill { outline = { { -0.9, -0.55 }, { 0.9, -0.55 }, { 0, 0.95 } }, rotation = turn } end
local shackle = list.join(curves.arc(0, 0, 1.1, 1.3, -90, 90, 6), curves.arc(0, 0, 0.66, 0.86, 90, -90, 6))
local lockBody = Fill { outline = curves.rounded(1.5, 1.05, 0.15, 1), position = { 0, -0.4, 0 } }

local symbols = {
    on = symbol(Fill { outline = curves.rounded(0.34, 1.8, 0.1, 1) }),
    off = symbol(Fill { outline = curves.circle(0.9, 14), holes = { curves.circle(0.58, 14) } }),
    up = symbol(triangle()), down = symbol(triangle { 0, 0, 180 }), creep = symbol(triangle { 0, 0, -90 }),
    locked = symbol(lockBody, Fill { outline = shackle, position = { 0, 0.12, 0 } }),
    unlocked = symbol(lockBody, Fill { outline = shackle, position = { 0.65, 0.25, 0 } }),
    horn = symbol(Fill { outline = { { -1.1, -0.2 }, { 0, -0.25 }, { 0.95, -0.9 }, { 0.95, 0.9 }, { 0, 0.25 }, { -1.1, 0.2 } } }),
}

-- { name, at, color, symbol, scale }: a push button with a lamp in it.
function controls.button(button)
    local colors = glasses[button.color]
    return Object(button.name) {
        position = { button.at[1], button.at[2], 0 }, scale = button.scale,
        ControlButton3D {}, ButtonSound3D { sound = sounds.button },
        touchArea(0.09, 0.09), Animator { graph = push, realTime = true },
        ControlElementGlow { offMaterial = colors.off, onMaterial = colors.on },
        bezel "Bezel",
        Object "Cap" { MeshRenderer { mesh = cap, material = colors.off, castShadows = false },
            button.symbol and symbols[button.symbol]() },
    }
end

function controls.stopButton(at)
    return Object "Stop" {
        position = at, ControlButton3D {}, ButtonSound3D { sound = sounds.button },
        touchArea(0.14, 0.14), Animator { graph = push, realTime = true },
        piece { name = "Collar", shapes.disc { radius = 0.078, turn = outwards, at = { 0, 0, -0.002 }, paint = "#ffd21e" } },
        piece { name = "Cap", lathe { turn = outwards, sides = 18, paint = "#e01820", profile = { { 0.024, 0 },
            { 0.024, 0.025 }, { 0.054, 0.027 }, { 0.052, 0.042 }, { 0.03, 0.054 }, { 0, 0.057 } } } },
    }
end

function controls.keySwitch(at)
    return Object "Key" {
        position = at, ControlTrigger3D {}, TriggerSound3D { sound = sounds.switch },
        touchArea(0.13, 0.13),
        Animator { realTime = true, graph = twoWay("Bit", { turn = { 0, 0, 45 } }, { turn = { 0, 0, -45 } }) },
        bezel "Bezel",
        controls.label { text = "0", at = { -0.052, 0.052 } }, controls.label { text = "I", at = { 0.052, 0.052 } },
        piece { name = "Bit", paint = "brass",
            shapes.cylinder { radius = 0.033, height = 0.02, turn = outwards, sides = 12, paint = "iron" },
            shapes.extrude { outline = curves.rounded(0.05, 0.066, 0.018), holes = { curves.circle(0.008, 8) },
                depth = 0.009, turn = { 0, 90, 0 }, at = { 0, 0, -0.042 } } },
    }
end

local flip = twoWay("Handle", { turn = { -32, 0, 0 } }, { turn = { 32, 0, 0 } })
local handle = shared { shapes.rod { from = { 0, 0, 0 }, to = { 0, 0, -0.05 }, radius = 0.007, paint = "chrome" },
    shapes.sphere { radius = 0.015, sides = 8, at = { 0, 0, -0.052 }, paint = "#ffb020" } }

-- A toggle switch with room for its name under it. Up is on.
function controls.toggleSwitch(width)
    local socket = bezel "Socket"
    socket.scale = 0.55
    return Object "Switch" {
        ControlTrigger3D {}, TriggerSound3D { sound = sounds.switch },
        touchArea(width, 0.12), Animator { graph = flip, realTime = true },
        socket, handle "Handle",
        controls.label { at = { 0, -0.0715 }, size = math.min(0.042, width * 0.28), width = width - 0.014,
            height = 0.083 },
    }
end

-- Dragging up raises both, and 140 pixels are one unit of value.
local function dragged(name, at, turned, ends, fixed, area)
    return Object(name) {
        position = at, Element3D {}, area, fixed, turned,
        DragBasedControl3D { objectToRotate = turned, minRotation = ends[1], maxRotation = ends[2], speed = -0.7 },
    }
end

function controls.lever(at)
    local stick = piece { name = "Stick", at = { 0, 0, 0.03 },
        shapes.rod { from = { 0, 0, -0.02 }, to = { 0, 0, -0.14 }, radius = 0.008, paint = "chrome" },
        shapes.sphere { radius = 0.029, sides = 12, at = { 0, 0, -0.15 }, paint = "#e01820" } }
    local gate = piece { name = "Gate",
        box { size = { 0.09, 0.17, 0.024 }, bevel = 0.008, paint = "aluminium" },
        box { size = { 0.024, 0.13, 0.026 }, paint = "rubber" } }
    return dragged("Lever", at, stick, { { -40, 0, 0 }, { 40, 0, 0 } }, gate,
        BoxCollider { size = { 0.13, 0.17, 0.15 }, center = { 0, 0, -0.07 } })
end

function controls.knob(at)
    local dial = piece { name = "Dial",
        lathe { turn = outwards, sides = 12, faceted = true, paint = "rubber",
            profile = { { 0.052, 0 }, { 0.046, 0.04 }, { 0, 0.042 } } },
        box { size = { 0.012, 0.046, 0.004 }, at = { 0, 0.023, -0.042 }, paint = "#ffb020" } }
    local marks = piece { name = "Scale", paint = "white", list.times(11, function(i)
        return { turn = { 0, 0, 162 - 27 * i }, box { size = { 0.006, i % 5 == 1 and 0.02 or 0.011, 0.004 }, at = { 0, 0.07, 0 } } }
    end) }
    return dragged("Knob", at, dial, { { 0, 0, 135 }, { 0, 0, -135 } }, marks, touchArea(0.16, 0.16))
end

return controls
