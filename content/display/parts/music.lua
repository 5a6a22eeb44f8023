-- The music tab: the player's controls, and the library with each chosen song's place in the playlist.
local ui = require "kit.ui"
local theme = ui.theme

local function song()
    local row = ui.checkbox "Song" {
        text = "", height = 36,
        ui.label "Number" { width = 28, align = "Right", font = theme.font.strong, color = theme.color.accent },
    }
    row:find("Label"):get("Text").overflow = "Ellipsis"
    return Template(row)
end

return function(display)
    local play = ui.toggle "Play" { icon = "play", term = "sound/play", width = 110 }
    local volume = ui.slider "Volume" { growX = 1, value = 1 }
    local order = ui.segments "Order" {
        { name = "In order", term = "sound/in_order", height = 34, fontSize = 13, isOn = true },
        { name = "At random", term = "sound/at_random", height = 34, fontSize = 13 },
    }
    local allOrNone = SetAllNoneInToggleGroup {}
    local function choose(name, term, operation)
        return ui.button(name) { term = term, style = "quiet", size = { 70, 34 }, fontSize = 13,
            onClick = Call(allOrNone, operation) }
    end
    local songs = ui.column "Songs" { spacing = 0 }

    display:tab {
        name = "Music", icon = "music", term = "sound/music", order = 40,
        ui.row { fill = false, play, ui.icon { icon = "volume", color = theme.color.muted }, volume },
        order,
        ui.row {
            fill = false, spacing = 2, allOrNone, ui.heading { term = "sound/playlist", growX = 1 },
            choose("All", "sound/all", "SetAll"), choose("None", "sound/none", "SetNone"),
        },
        songs,
    }
    display:run(MusicPlayerTabGenerator {
        targetPanel = songs, songButtonPrefab = song(), playButton = play, volumeSlider = volume, setAllNone = allOrNone,
        cycleButton = order:find "In order", randomButton = order:find "At random",
    })
end
