-- The painted themes, in the order of display. Each has a folder in art/themes/ with the five `pictures`, and says
-- what letters go with it: `solid` or stacked, in the font at that place of the list, from 0. Presets store the name.
local list = require "kit.list"

local themes = {
    { folder = "ballroom", name = "Ballroom", solid = true, font = 0 },
    { folder = "cosmos", name = "Cosmos", solid = true, font = 1 },
    { folder = "meadow", name = "Meadow", solid = false, font = 0 },
    { folder = "circus", name = "Circus", solid = false, font = 1 },
    { folder = "seaside", name = "Seaside", solid = false, font = 0 },
    { folder = "winter", name = "Winter", solid = true, font = 0 },
    { folder = "lunar", name = "Lunar", solid = true, font = 0 },
    { folder = "embers", name = "Embers", solid = true, font = 0 },
    { folder = "sunrise", name = "Sunrise", solid = true, font = 1 },
    { folder = "storm", name = "Storm", solid = true, font = 1 },
    { folder = "skies", name = "Skies", solid = false, font = 0 },
}

themes.fonts = { "fonts/Lobster", "fonts/BebasNeue" }

-- File names, by the names of the paints.
themes.pictures = { Wall = "wall", CashDesk = "desk", Decoration1 = "decoration1", Decoration2 = "decoration2",
    Decoration3 = "decoration3" }
themes.decorations = { "Decoration1", "Decoration2", "Decoration3" }

function themes.find(folder)
    return list.find(themes, function(theme) return theme.folder == folder end)
        or error("kit/themes.lua lists no theme called " .. folder)
end

function themes.texture(theme, picture) return ("art/themes/%s/%s"):format(theme.folder, themes.pictures[picture]) end

return themes
