local list = require "kit.list"
local themes = require "kit.themes"

return AvailableRideThemes(list.map(themes, function(theme)
    local function picture(name) return { texture = themes.texture(theme, name) } end
    return RideTexturationTheme {
        themeName = theme.name,
        backgroundWallTexture = picture "Wall",
        kassaTexture = themes.texture(theme, "CashDesk"),
        choosableDecorationTextures = list.map(themes.decorations, picture),
    }
end))
