-- What people do besides walking. A negative x angle swings a limb forward; a positive z angle swings it to the right.
local list = require "kit.list"

local poses = {}

-- `joints` has a rotation or a list of keys for each joint. "Arm" and the like, without a side, mean both sides: the
-- right as written, and the left mirrored.
local function clip(joints, settings)
    local tracks = {}
    local function mirrored(angles) return { angles[1], -angles[2], -angles[3] } end
    for joint, track in pairs(joints) do
        if list.find({ "Arm", "Forearm", "Thigh", "Shin" }, function(limb) return limb == joint end) then
            tracks["Right" .. joint] = { rotation = track }
            tracks["Left" .. joint] = { rotation = type(track[1]) == "number" and mirrored(track)
                or list.map(track, function(key) return { key[1], mirrored(key[2]) } end) }
        else
            tracks[joint] = { rotation = track }
        end
    end
    return AnimationClip(list.merge({ tracks = tracks }, settings or {}))
end

-- Keys that go `times` from one rotation to the other and back.
local function sway(from, to, seconds, times)
    return list.times(2 * times + 1, function(i)
        return { (i - 1) * seconds / (2 * times), i % 2 == 1 and from or to }
    end)
end

local looped = { loop = true }

poses.idle = clip({
    Chest = sway({ 0, -3, 1.2 }, { 1, 3, -1.2 }, 9, 2),
    Head = { { 0, { 0, 0, 0 } }, { 1.6, { 0, 0, 0 } }, { 2.3, { -8, 34, 0 } }, { 3.8, { -10, 30, 0 } },
        { 4.6, { 2, -4, 0 } }, { 5.8, { 0, 0, 0 } }, { 6.5, { -4, -38, 0 } }, { 8.2, { -12, -30, 0 } },
        { 9, { 0, 0, 0 } } },
    Arm = { 3, 0, 6 }, Forearm = { -14, 0, 0 },
}, looped)

poses.seated = clip {
    Chest = { -4, 0, 0 }, Thigh = { -90, 4, 0 }, Shin = { 76, 0, 0 }, Arm = { -22, 0, 4 }, Forearm = { -68, -16, 0 },
}

poses.sick = clip {
    Chest = { { 0, { 10, 0, 0 } }, { 0.4, { 52, 0, 0 } }, { 1, { 44, 0, 0 } }, { 1.4, { 56, 0, 0 } },
        { 2.1, { 45, 0, 0 } }, { 2.5, { 54, 0, 0 } }, { 3.4, { 24, 0, 0 } } },
    Head = { -18, 0, 0 }, Thigh = { -14, 0, 5 }, Shin = { 20, 0, 0 }, Arm = { -34, 0, 10 }, Forearm = { -40, -30, 0 },
}

-- By "legPosition", from 0: thrown forward, to the right, back, to the left.
local function dangling(shin, swing, aside)
    local function leg(first) return sway({ shin + first * swing, 0, 0 }, { shin - first * swing, 0, 0 }, 1.3, 1) end
    local thigh = { -90, aside, 0 }
    return clip({ LeftShin = leg(1), RightShin = leg(-1), LeftThigh = thigh, RightThigh = thigh }, looped)
end
poses.legs = { dangling(30, 14, 0), dangling(62, 12, 16), dangling(92, 18, 0), dangling(62, 12, -16) }

-- The hand turns back as far as the arm has turned, so that what it holds stays upright.
local function carrying(keys)
    local function track(angles)
        if #keys == 1 then return angles(keys[1]) end
        return list.map(keys, function(key) return { key.at, angles(key) } end)
    end
    return clip({
        RightArm = track(function(key) return { key.arm, key.inward or -8, 0 } end),
        RightForearm = track(function(key) return { key.elbow, 0, 0 } end),
        Hand = track(function(key) return { -key.arm - key.elbow - (key.tip or 0), 0, 0 } end),
    }, looped)
end

local function tasting(seconds, tip)
    local low, high = { arm = -8, elbow = -88 }, { arm = -48, elbow = -112, inward = -44, tip = tip }
    local function key(pose, at) return list.merge(pose, { at = at }) end
    return carrying { key(low, 0), key(low, seconds - 2.2), key(high, seconds - 1.5), key(high, seconds - 0.7),
        key(low, seconds) }
end

local level, raised = carrying { { arm = -6, elbow = -84 } }, carrying { { arm = -22, elbow = -96, inward = -18 } }
-- By "holdType", from 0: bottled, boxed, flat, on a stick, food, drink, umbrella, balloon.
poses.holds = { tasting(8, 50), level, level, tasting(6, 10), tasting(5, 15), tasting(7, 25), raised, raised }

-- By "cheerType", from 0. 1 and 3 are the wild ones.
poses.cheers = {
    clip { RightArm = { -30, 0, 128 }, RightForearm = sway({ 0, 0, 10 }, { 0, 0, 62 }, 2.4, 4), Head = { 0, 22, 0 } },
    clip { Arm = sway({ -158, 0, 10 }, { -168, 0, 30 }, 3.4, 3), Forearm = { -8, 0, 0 }, Head = { -16, 0, 0 } },
    clip { LeftArm = { -30, 0, -128 }, LeftForearm = sway({ 0, 0, -10 }, { 0, 0, -62 }, 2.4, 4), Head = { 0, -22, 0 } },
    clip { Arm = sway({ -105, 12, 0 }, { -165, 12, 0 }, 2.8, 4), Forearm = sway({ -85, 0, 0 }, { -12, 0, 0 }, 2.8, 4),
        Head = sway({ 0, 0, 0 }, { -16, 0, 0 }, 2.8, 4) },
    clip { Arm = sway({ -48, -4, 0 }, { -48, -27, 0 }, 2.2, 6), Forearm = { -72, 0, 0 } },
    clip { RightArm = { -108, 24, 0 }, RightForearm = { -6, 0, 0 },
        Head = sway({ -6, 24, 0 }, { -2, -30, 0 }, 2.6, 1) },
}

poses.give = clip({ RightArm = { -58, -12, 0 }, RightForearm = { -26, 0, 0 }, Hand = { 84, 0, 0 } }, { length = 0.8 })

local function pullDown(from, to) return { { 0, from }, { 0.4, from }, { 1, to } } end
poses.closeRestraint = clip {
    Arm = pullDown({ -112, 0, 0 }, { -36, 0, 0 }), Forearm = pullDown({ -24, 0, 0 }, { -56, 0, 0 }),
    Chest = pullDown({ 6, 0, 0 }, { 2, 0, 0 }),
}

return poses
