-- What every played scene shares: the clock with its sun and sky, the night lights, the sounds and the saver.
local sky = Material { name = "Sky", shader = "Sky", sky = {
    dusk = { top = "#4660D0", horizon = { 1.12, 0.7, 0.52 } },
    night = { top = "#0A1038", horizon = "#2B2F6E" },
} }

local light = Light { type = "Sun", shadows = "Soft" }
-- On this day and latitude it rises at 6:00, and sets at about 19:30 while the sky turns to night.
local path = Sunlight { light = light, latitude = 45, longitude = -45, DayOfTheYear = 250, domeRadius = 1000 }

return {
    Object "Clock" {
        Atmosphere { sky = sky },
        SimpleTimeOfDay { currentTime = 16, skyboxMat = sky, sunlight = path, timeScale = 0.02,
            -- The fair's own glow, which keeps a ride readable with its floodlights off.
            nightColor = { 0.3, 0.28, 0.34 } },
        AutoLightActivationAtNight {},
    },
    -- Turned so that the afternoon sun falls on fronts that face -z.
    Object "Dome" { rotation = { 0, 205, 0 }, Object "Sun" { rotation = { 35, 110, 0 }, light, path } },
    -- Far enough for a valve to be heard from the cameras round its ride.
    Object "One-shots" { SoundSpawner { defaultSoundRange = 45 } },
    Object "Songs and jingles" { SoundClipManager {} },
    Object "Saver" { BatchSaver {}, SaveAndCloseFileSystemOnDestroy {} },
}
