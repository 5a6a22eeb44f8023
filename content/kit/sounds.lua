-- The sounds that several places share, and the words to write one.
local list = require "kit.list"

local sounds = {}

-- One of the clips below sound/, at up to `volume`, with its pitch up to `spread` off.
function sounds.variable(clips, volume, spread)
    spread = spread or 0.06
    return VariableSound {
        sourceClips = list.map(type(clips) == "table" and clips or { clips }, function(clip) return "sound/" .. clip end),
        minimumVolume = volume * 0.85, maximumVolume = volume, minimumPitch = 1 - spread, maximumPitch = 1 + spread,
    }
end

-- A source in the world that waits to be played, and has faded out at `range` metres.
function sounds.source(range, fields)
    return AudioSource(list.merge({ playOnEnable = false, spatialBlend = 1, minDistance = range / 8, maxDistance = range },
        fields or {}))
end

-- A ride's loudspeakers: as loud all over its ground, and gone two plots further on.
function sounds.loudspeakers(fields)
    return sounds.source(65, list.merge({ minDistance = 18 }, fields or {}))
end

sounds.riders = { "visitors/scream-1", "visitors/scream-2", "visitors/cheer" }
sounds.button = sounds.variable("console/button", 0.3)
sounds.switch = sounds.variable("console/switch", 0.3)

return sounds
