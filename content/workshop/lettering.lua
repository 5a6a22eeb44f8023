-- A word in solid letters, above one in flat ones.
return Object "Lettering" {
    position = { 0, 0, -8 },
    Object "Solid" {
        position = { 0, 1.1, 0 },
        ExtrudedText {
            font = "fonts/Lobster", text = "Showman", size = 1.3, depth = 0.15, bevel = 0.035,
            materials = {
                Material { color = "#FFE9A8", emission = "#C09030" },
                Material { color = "#70101C" },
                Material { color = "#E02840", emission = "#600810", smoothness = 0.8 },
            },
        },
    },
    Object "Flat" {
        position = { 0, 0.3, 0 },
        WorldText {
            font = "fonts/BebasNeue", text = "Work<color=#FFC040>shop</color>", fontSize = 5, letterSpacing = 0.2,
            material = Material { shader = "Unlit" },
        },
    },
}
