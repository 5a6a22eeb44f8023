-- The walk cycle. It says where the feet are and works the knees out from that, so that a foot on the ground moves
-- back exactly as fast as the figure moves on.
local anatomy = require "kit.people.anatomy"
local list = require "kit.list"
local vector = require "kit.vector"

local gait = {}

-- Metres a second, for a figure of full size.
gait.speed = 1.3
local seconds, stance, keys = 0.92, 0.56, 16

local function hipDrop(phase) return 0.028 + 0.02 * vector.cos(720 * (phase - 0.03)) end

-- The ankle's way ahead and up, and the foot's pitch, `phase` after the heel came down.
local function ankle(phase, stride)
    local travel, front = stride * stance, stride * stance * 0.44
    if phase < stance then
        local share = phase / stance
        local push = math.max(share - 0.65, 0) / 0.35
        return front - travel * share, 0.075 * push ^ 2, 32 * push ^ 2 - 14 * math.max(1 - share * 5, 0)
    end
    local share = (phase - stance) / (1 - stance)
    return front - travel * (1 + vector.cos(180 * share)) / 2, 0.075 * (1 - share) + 0.05 * vector.sin(180 * share),
        32 - 46 * share
end

-- The pitch of thigh, shin and foot, each against its parent.
local function leg(phase, stride)
    local ahead, lift, pitch = ankle(phase, stride)
    local thigh, shin = anatomy.thigh, anatomy.shin
    local down = thigh + shin - hipDrop(phase) - lift
    local reach = math.min(math.sqrt(ahead ^ 2 + down ^ 2), thigh + shin - 0.001)
    local hip = -math.deg(math.atan(ahead, down) + math.acos((thigh ^ 2 + reach ^ 2 - shin ^ 2) / (2 * thigh * reach)))
    local knee = 180 - math.deg(math.acos((thigh ^ 2 + shin ^ 2 - reach ^ 2) / (2 * thigh * shin)))
    return { Thigh = hip, Shin = knee, Foot = pitch - hip - knee }
end

local function cycle(valueAt)
    return list.times(keys + 1, function(i) return { (i - 1) / keys * seconds, valueAt((i - 1) % keys / keys) } end)
end

local function legTracks(stride, joints)
    local tracks = {}
    for side, shift in pairs { Left = 0, Right = 0.5 } do
        for _, joint in ipairs(joints) do
            tracks[side .. joint] = { rotation = cycle(function(phase)
                return { leg((phase + shift) % 1, stride)[joint], 0, 0 }
            end) }
        end
    end
    return tracks
end

local walking = legTracks(gait.speed * seconds, { "Thigh", "Shin", "Foot" })
walking.Hips = { offset = cycle(function(phase) return { 0, -hipDrop(phase), 0 } end) }
walking.Chest = { rotation = cycle(function(phase) return { 3, -5 * vector.cos(360 * phase), 0 } end) }
for side, x in pairs { Left = -1, Right = 1 } do
    local function swing(phase) return -x * vector.cos(360 * phase) end
    walking[side .. "Arm"] = { rotation = cycle(function(phase) return { 3 + 21 * swing(phase), 0, 6 * x } end) }
    walking[side .. "Forearm"] = { rotation = cycle(function(phase) return { 10 * swing(phase) - 22, 0, 0 } end) }
end

local treading = legTracks(0, { "Thigh", "Shin" })

-- The clips for a figure of that scale: `forward`, `left`, `right` and `still`.
function gait.clips(scale)
    local function clip(x, z, tracks)
        return AnimationClip { loop = true, length = seconds, velocity = { x * scale, 0, z * scale }, tracks = tracks }
    end
    return { forward = clip(0, gait.speed, walking), left = clip(-0.8, 0, treading), right = clip(0.8, 0, treading),
        still = clip(0, 0) }
end

return gait
