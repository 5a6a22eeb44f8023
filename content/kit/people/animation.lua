-- The one animation graph of visitors, vendors and staff. Over the whole body's layer lie the dangling legs, the arm
-- that carries something, and the gestures.
local gait = require "kit.people.gait"
local list = require "kit.list"
local poses = require "kit.people.poses"

local animation = {}

-- A layer that plays the clip whose number, from 0, the parameter holds.
local function selectedBy(parameter, clips, duration)
    local layer = { start = "None", states = { None = {} },
        transitions = { { to = "None", when = { [parameter] = -1 }, duration = duration } } }
    for i, clip in ipairs(clips) do
        local state = parameter .. " " .. i - 1
        layer.states[state] = clip
        table.insert(layer.transitions, { to = state, when = { [parameter] = i - 1 }, duration = duration })
    end
    return layer
end

local function gestures()
    local layer = { start = "None", states = { None = {}, Give = poses.give, Close = poses.closeRestraint },
        transitions = {
            { to = "Give", when = "give", duration = 0.2 },
            { to = "Close", when = "closeBuegel", duration = 0.2 },
        } }
    local played = { "Give", "Close" }
    for i, clip in ipairs(poses.cheers) do
        local state = "Cheer " .. i - 1
        layer.states[state] = clip
        table.insert(played, state)
        table.insert(layer.transitions, { to = state, when = { cheerType = i - 1 }, duration = 0.35 })
    end
    table.insert(layer.transitions, { from = played, to = "None", exitTime = 1, duration = 0.35 })
    return layer
end

local layers = { selectedBy("legPosition", poses.legs, 0.5), selectedBy("holdType", poses.holds, 0.3), gestures() }

local graphs = {}

-- For a figure of that scale, which sets the length of its steps.
function animation.graph(scale)
    if graphs[scale] then return graphs[scale] end
    local walk = gait.clips(scale)
    local blend = list.map({ walk.still, walk.forward, walk.left, walk.right }, function(clip)
        return { at = { clip.velocity[1], clip.velocity[3] }, clip = clip }
    end)
    graphs[scale] = AnimationGraph {
        parameters = { move = false, velx = 0, vely = 0, walkOffset = 0, Walk = false, sitting = false,
            cheerType = -1, legPosition = -1, holdType = -1 },
        triggers = { "vomit", "closeBuegel", "give" },
        start = "Idle",
        states = {
            Idle = { clip = poses.idle, offset = "walkOffset" },
            Walk = { by = { "velx", "vely" }, offset = "walkOffset", blend = blend },
            ["Walk straight"] = walk.forward, ["Ride Seating"] = poses.seated, Sick = poses.sick,
        },
        transitions = {
            { from = { "Idle", "Walk" }, to = "Sick", when = "vomit", duration = 0.3 },
            { from = "Sick", to = "Idle", duration = 0.5 },
            { from = "Idle", to = "Walk", when = { move = true }, duration = 0.15 },
            { from = "Walk", to = "Idle", when = { move = false }, duration = 0.2 },
            { from = "Idle", to = "Walk straight", when = { Walk = true }, duration = 0.15 },
            { from = "Walk straight", to = "Idle", when = { Walk = false }, duration = 0.2 },
            { from = "Ride Seating", to = "Idle", when = { sitting = false }, duration = 0.4 },
        },
        layers = layers,
    }
    return graphs[scale]
end

return animation
