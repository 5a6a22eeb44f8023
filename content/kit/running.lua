-- What every running light is made with.
local list = require "kit.list"

local running = { channels = 4 }

-- A running light together with the component that changes its programs. Both go on one object.
function running.switched(light)
    return { light, SelectedRunningLightPrograms { runningLightResponsibleFor = light } }
end

-- The `channelFrames` of a light that plays on a texture. Each has a pixel for each channel, and tiles into soft bands.
running.frames = list.times(1 << running.channels, function(i)
    local digits = list.times(running.channels, function(digit) return (i - 1) >> (running.channels - digit) & 1 end)
    return "art/lights/lauflicht" .. table.concat(digits)
end)

return running
