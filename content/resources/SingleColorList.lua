-- The colours of the light panels' first row, on the keys 1 to 6.
return LightColorList { { "RED" }, { "YELLOW" }, { "GREEN" }, { "BLUE" }, { "MAGENTA" }, { "WHITE" } }
