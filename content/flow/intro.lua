-- The intro: a big wheel is put up and starts to turn, tents spring up beside it, and the name drops in.
local emblem = require "flow.emblem"
local list = require "kit.list"

local seconds, hub, diameter = 4.4, 0.14, 0.5
local ground = hub - 0.68 * diameter

-- Grows from nothing, a little too far, and settles.
local function pop(from, height) return { { from, 0 }, { from + 0.3, height * 1.14 }, { from + 0.5, height } } end

local function shown(from) return { { from, 0 }, { from + 0.15, 1 }, { seconds - 0.5, 1 }, { seconds - 0.05, 0 } } end

local function wheelAngle(time) return -16 * math.max(0, time - 0.5) ^ 1.55 end

local function sampled(valueAt)
    return list.times(45, function(i)
        local time = (i - 1) / 44 * seconds
        return { time, valueAt(time) }
    end)
end

local function cabin(i)
    local function along(axis, centre)
        return sampled(function(time)
            return centre + axis(math.rad(wheelAngle(time) + 360 * i / emblem.cabins)) * diameter * emblem.reach
        end)
    end
    local from = 0.6 + 0.07 * i
    return { picture = "art/intro/cabin", color = list.cycle(emblem.cabinColors, i), alpha = shown(from),
        x = along(math.cos, 0), y = along(math.sin, hub), height = pop(from, diameter * 0.38),
        angle = sampled(function(time) return 7 * math.sin(4 * time + i) end) }
end

local function tent(picture, x, height, from)
    return { picture = "art/intro/" .. picture, x = x, y = ground, height = pop(from, 2 * height), alpha = shown(from) }
end

local function star(i)
    local angle, distance = math.rad(8 + 164 * (i - 1) / 13), 0.4 + 0.13 * (i % 3)
    local from, size = 1.5 + 0.06 * (i * 5 % 14), 0.028 + 0.012 * (i * 2 % 3)
    return { picture = "art/icons/star", color = "#ffe2a0", alpha = shown(from),
        x = math.cos(angle) * distance * 1.12, y = 0.06 + math.sin(angle) * math.min(distance * 0.72, 0.4),
        height = { { from, 0 }, { from + 0.25, size * 1.6 }, { from + 0.7, size }, { from + 1.3, size * 1.3 },
            { from + 1.9, size } },
        angle = { { from, -60 }, { seconds, 20 } } }
end

local clip = list.join(
    { { picture = "art/menu/rays", color = "#ffb23830", y = hub, height = { { 0.2, 0.4 }, { 1.6, 1.3 } },
        angle = { { 0, 0, 5 }, { seconds, 5 * seconds, 5 } }, alpha = shown(0.2) } },
    list.times(14, star),
    { { picture = "art/intro/wheel", y = hub, height = pop(0.25, diameter), angle = sampled(wheelAngle),
        alpha = shown(0.25) } },
    list.times(emblem.cabins, cabin),
    {
        { picture = "art/intro/stand", y = hub, height = pop(0.1, diameter * 1.4), alpha = shown(0.1) },
        tent("tent-teal", -0.47, 0.15, 1.25), tent("tent-red", 0.47, 0.15, 1.35),
        tent("tent-red", -0.31, 0.21, 1), tent("tent-teal", 0.31, 0.21, 1.1),
        { picture = "art/menu/logo", height = 0.27, alpha = shown(1.6),
            y = { { 1.6, 0.1 }, { 1.95, -0.31, 0 }, { 2.15, -0.25 }, { 2.35, -0.295 }, { 2.5, -0.285 } },
            angle = { { 1.6, 12 }, { 2, -3 }, { 2.5, 0 } } },
    })
clip.seconds = seconds
return MovieClip(clip)
