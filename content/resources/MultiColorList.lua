-- The presets of the colour change. A step names the colours of the two spotlight groups, or one for both.
return MultiColorPresetList {
    LightColorList { { "MAGENTA", "BLUE" }, { "YELLOW", "MAGENTA" }, { "BLUE", "RED" } },
    LightColorList { { "RED", "YELLOW" }, { "YELLOW", "RED" } },
    LightColorList { { "RED" }, { "GREEN" }, { "BLUE" } },
    LightColorList { { "BLUE", "WHITE" }, { "GREEN", "BLUE" } },
    LightColorList { { "YELLOW", "GREEN" }, { "MAGENTA", "RED" }, { "BLUE", "MAGENTA" } },
    LightColorList { { "MAGENTA" }, { "YELLOW" } },
}
