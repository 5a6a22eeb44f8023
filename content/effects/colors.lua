-- The colour schemes of lasers and moving heads. Devices and panels name this one list.
local red, amber, yellow, green = "#FF2018", "#FF8A10", "#FFE030", "#20FF48"
local cyan, blue, violet, pink, white = "#20E0FF", "#2858FF", "#9838FF", "#FF30B8", "#FFF4E8"

return EffectPieceColorList {
    { green, yellow, green, red },
    { cyan, pink },
    { red, amber, yellow, green, blue, violet },
    { red, amber },
    { blue, white },
    { violet, pink, blue },
    { yellow, green },
    { red, white },
    { red },
    { green },
    { blue },
    { white },
}
