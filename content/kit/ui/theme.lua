-- The one look of all screens. Lengths are canvas units: pixels at 1280×720.
local theme = {}

theme.referenceSize = { 1280, 720 }

theme.color = {
    panel = "#151929EB",
    popup = "#232840",
    backdrop = "#070912B0",
    well = "#05070F70", -- what is sunk into a panel
    track = "#C8D2FF33",
    hairline = "#FFFFFF1C",
    text = "#F5F2EA",
    muted = "#A4ABC2",
    accent = "#FFB238",
    accentHovered = "#FFC869",
    accentPressed = "#E6961E",
    onAccent = "#271703",
    good = "#5FD39A",
    danger = "#E8564F",
    clear = "#FFFFFF00",
}

theme.font = {
    regular = "fonts/Inter-Regular",
    strong = "fonts/Inter-SemiBold",
    bold = "fonts/Inter-Bold",
    script = "fonts/Lobster",
    poster = "fonts/BebasNeue",
}

theme.fontSize = { small = 12, caption = 13, body = 15, title = 22 }
theme.radius = { control = 10, panel = 16 }
theme.touch = 44 -- the least height and width of a control
theme.icon = 22
theme.gap = 8
theme.padding = 16
theme.margin = 16 -- from the screen's edge

local color = theme.color

-- StateColors for a control's face and for the ink on it. All of them turn to the accent while lit.
local function style(normal, hovered, pressed, ink, hoveredInk)
    return {
        face = {
            normal = normal, hovered = hovered, pressed = pressed,
            lit = color.accent, litHovered = color.accentHovered, litPressed = color.accentPressed,
        },
        ink = { normal = ink, hovered = hoveredInk, lit = color.onAccent },
    }
end

theme.style = {
    normal = style("#C8D2FF1C", "#C8D2FF33", "#C8D2FF12", color.text),
    primary = style(color.accent, color.accentHovered, color.accentPressed, color.onAccent),
    danger = style(color.danger, "#F4736B", "#C8423C", "#FFFFFF"),
    quiet = style("#C8D2FF00", "#C8D2FF1C", "#C8D2FF10", color.muted, color.text),
    floating = style(color.panel, "#2C3350F2", "#0E111DF2", color.text), -- stands on the 3D view, with no panel
}

return theme
