-- The pairs of the light panels' second row, on the keys 7 to 9.
return LightColorList { { "RED", "YELLOW" }, { "MAGENTA", "BLUE" }, { "GREEN", "BLUE" } }
