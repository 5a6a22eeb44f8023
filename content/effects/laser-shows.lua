-- The laser shows. A projector faces its ride; an aim is { right, down } in degrees. No step aims below the level,
-- so the beams pass over the visitors' heads.
local upright, flat = 0, 90
local sheet = 99 -- more beams than a projector has

local function step(moveType)
    return function(seconds, aim, beams, spread, roll)
        return { moveType = moveType, actionDuration = seconds, rotation = aim, laserAmount = beams,
            laserAngle = spread, deviceRotation = roll }
    end
end
local jump, swipe, flash = step "SetPosition", step "SwipeToPosition", step "FlashAtPosition"

local function wheel()
    local show = LaserShowPreset {}
    for i = 1, 8 do show[i] = flash(0.45, { 0, -32 }, 7, 56, i * 22.5) end
    return show
end

return LaserPresetList {
    -- Wide fans that rise and fall.
    LaserShowPreset {
        swipe(1.8, { -14, -42 }, 9, 64, flat), swipe(1.8, { 14, -8 }, 9, 48, flat),
        swipe(1.8, { 14, -42 }, 9, 64, flat), swipe(1.8, { -14, -8 }, 9, 48, flat),
    },
    -- A roof of light.
    LaserShowPreset {
        swipe(2.4, { 0, -34 }, sheet, 50, flat), swipe(2.4, { 0, -8 }, sheet, 50, flat),
        swipe(1.6, { 0, -30 }, 9, 50, flat), swipe(1.6, { 0, -8 }, 9, 50, flat),
    },
    -- Upright fans that cross.
    LaserShowPreset {
        swipe(1.3, { 48, -30 }, 7, 50, upright), swipe(1.3, { -48, -30 }, 7, 50, upright),
        swipe(1.3, { 48, -30 }, sheet, 36, upright), swipe(1.3, { -48, -30 }, 7, 50, upright),
    },
    wheel(),
    -- Stabs, and a sweep to end on.
    LaserShowPreset {
        flash(0.35, { -30, -20 }, 3, 12, flat), flash(0.35, { 25, -40 }, 3, 12, 45),
        flash(0.35, { -10, -55 }, 5, 24, flat), flash(0.35, { 35, -12 }, 3, 12, 135),
        flash(0.7, { 0, -30 }, 9, 80, flat),
        jump(0.05, { 0, -70 }, 0, 0, flat), swipe(1.4, { 0, -5 }, 9, 60, flat),
    },
}
