-- What lies behind the main menu: the square at dusk, a ride that runs by itself, and the camera that circles it.
local rides = require "kit.rides"

-- In place of operator and interlocks: every element gets a steady value.
local function keepRunning(ride)
    for _, control in ipairs(ride.controls) do
        control.input._inputValue = control.type == "ANGLE" and 0.7 or 0.9
        control.element.valueProvider = control.input
    end
end

-- The ride's own floodlights begin switched off.
local function lightUp(ride)
    for _, mount in ipairs(ride:mountsFor "lantern") do mount.light.enabled = true end
    for _, mount in ipairs(ride:mountsFor "floodlight") do
        mount.object:add(Object "Glow" { position = { 0, 0, 0.1 },
            Light { type = "Spot", color = "#fff0d8", range = 30, spotAngle = 85 } })
    end
end

local function withoutLasers(ride) ride.mounts.laser = {} end

local function fitting(name) return require("kit.fittings." .. name) end

local ride = rides.place("dandelion", { fittings = { withoutLasers, fitting "identity", fitting "bulbs",
    fitting "lamps", fitting "effects", fitting "lettering", fitting "customization", keepRunning, lightUp } })

-- Each move goes from one { bearing, distance, height, pitch } to another. The camera looks past the ride's left,
-- which leaves room for the buttons. It cuts from one move to the next: gliding over in between, it would fly through
-- the lamps, bunting and strings of bulbs around the square.
local moves = {
    { { 8, 31, 3, -5 }, { -14, 29, 4, -3 } },
    { { -30, 31, 9, 7 }, { -8, 32, 6, 1 } },
    { { 14, 27, 1.8, -9 }, { 34, 29, 2.6, -6 } },
    { { 32, 32, 11, 10 }, { 6, 33, 8, 5 } },
}

local graph = AnimationGraph { parameters = { camera = -1 }, start = "Move 1", states = {}, transitions = {} }
for i, move in ipairs(moves) do
    local function keys(valueOf) return { { 0, valueOf(move[1]) }, { 1.3, valueOf(move[2]) } } end
    graph.states["Move " .. i] = AnimationClip { ease = "Linear", tracks = {
        ["."] = { rotation = keys(function(pose) return { 0, pose[1], 0 } end) },
        Camera = { position = keys(function(pose) return { 0, pose[3], -pose[2] } end),
            rotation = keys(function(pose) return { pose[4], -10, 0 } end) },
    } }
    graph.transitions[i] = { to = "Move " .. i, when = { camera = i - 1 }, duration = 0 }
end

return {
    ride,
    require "kit.park.backdrop" (),
    Object "Sun" { rotation = { 9, 62, 0 }, Light { type = "Sun", color = "#ffb780", shadows = "Soft" },
        Atmosphere { sky = Material { shader = "Sky", nightBlend = 0.21 } } },
    Object "Camera rig" {
        Animator { graph = graph }, MenuCameraPanController { cameraAmount = #moves, cameraDuration = 14 },
        Object "Camera" { tag = "MainCamera", Camera { fieldOfView = 48 }, PostProcessing {}, VolumetricLightEffect {},
            SettingBasedCamera {}, MainCameraReference {}, AudioListener {} },
    },
}
