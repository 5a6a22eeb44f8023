-- What a park sounds like between its rides: the crowd all round, and shrieks from somewhere behind the stalls.
local sounds = require "kit.sounds"

local function murmur() return AudioSource { playOnEnable = false, loop = true, volume = 0 } end

return function()
    return Object "Ambience" {
        murmur(), murmur(), Crossfader { fadeTime = 2 },
        AmbientSoundManager { minimumPercentage = 0.2, crowdClips = {
            sounds.variable("crowd/thin", 0.2, 0.08), sounds.variable("crowd/busy", 0.18, 0.08),
            sounds.variable("crowd/packed", 0.17, 0.08),
        } },
        AmbientSoundGenerator { variableSound = sounds.variable(sounds.riders, 0.06, 0.14), minimumDelay = 6,
            maximumDelay = 20, maxRandomDistance = 80, soundRange = 250 },
    }
end
