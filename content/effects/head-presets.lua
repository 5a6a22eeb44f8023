-- The shows of the moving heads. A head leans towards its ride, and with the base at 0 the pointer tilts
-- further that way.
local list = require "kit.list"

local function preset(...) return MovingHeadPreset(list.merge({ DeviceIntervalScale = 1.5 }, ...)) end
local function turning(scale, clockwise) return { baseIntervalScale = scale, baseClockwise = clockwise } end
local function facing(scale, angles) return { baseArrayIntervalScale = scale, basePositionArray = angles } end
local function swinging(scale, degrees) return { pendulumIntervalScale = scale, angleMultiplier = degrees } end
local function tilting(scale, angles) return { pointerArrayIntervalScale = scale, pointerPositionArray = angles } end
local function tilted(degrees) return tilting(0.05, { degrees, degrees }) end

return MovingHeadPresetList {
    preset(turning(3, true), swinging(0.7, 38)),
    preset({}, swinging(0.5, 60)),
    preset(turning(1.5, true), tilted(28)),
    preset(facing(0.25, { 0, 320, 0, 40 }), tilted(68)),
    preset(facing(0.5, { 90, 90 }), swinging(0.35, 45)),
    preset(facing(0.25, { 0, 90, 180, 270 }), tilting(0.25, { 55, 20 })),
    preset(turning(2.5, false), tilted(70)),
    preset({ DeviceClockwise = true, DeviceIntervalScale = 0.6 }, tilting(0.25, { -30, 0, 35, 75 })),
    preset(turning(1, false), swinging(0.25, 18)),
    preset(facing(1 / 6, { 330, 25, 0, 305, 50 }), tilting(1 / 6, { 10, 70, 30, 55 })),
    preset({ DeviceIntervalScale = 0.8 }, tilted(12)),
}
