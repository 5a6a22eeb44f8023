-- The big wheel that stands for the game, in the intro and on the loading screens.
local list = require "kit.list"
local ui = require "kit.ui"

local emblem = {
    night = "#171a3f",
    cabinColors = { "#ff5d73", "#ffb238", "#4fd1c5", "#fff1d6" },
    cabins = 8,
    reach = 0.44, -- from the hub to where the cabins hang, in diameters of the wheel's picture
}

local function turning(degrees, seconds)
    return { rotation = { { 0, { 0, 0, 0 } }, { seconds, { 0, 0, degrees } } } }
end

-- The wheel as a widget that turns, with the options of a box. `size` is the wheel's diameter.
function emblem.wheel(options)
    local size, seconds = options.size, 7
    local tracks = { Wheel = turning(-360, seconds) }
    local cabins = list.times(emblem.cabins, function(i)
        local angle = 2 * math.pi * i / emblem.cabins
        tracks["Cabin " .. i] = turning(360, seconds)
        return ui.image("Cabin " .. i) {
            sprite = "art/intro/cabin", color = list.cycle(emblem.cabinColors, i), size = size * 0.38,
            offset = { math.cos(angle) * size * emblem.reach, math.sin(angle) * size * emblem.reach },
            blocksPointer = false,
        }
    end)
    return ui.box "Emblem" (list.merge(options, {
        ui.image "Wheel" { sprite = "art/intro/wheel", blocksPointer = false, cabins },
        ui.image "Stand" { sprite = "art/intro/stand", size = size * 1.4, blocksPointer = false },
        Animator { realTime = true, graph = AnimationGraph { start = "Turn",
            states = { Turn = AnimationClip { loop = true, ease = "Linear", tracks = tracks } } } },
    }))
end

return emblem
