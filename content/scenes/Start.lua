-- The first scene: it makes sure of the game's data, and goes on to the intro.
local ui = require "kit.ui"
local emblem = require "flow.emblem"

local status = ui.label "Status" { align = "Center", margin = 40 }
return {
    Object "Camera" { Camera { clear = "Color", background = emblem.night } },
    ui.canvas { status, GPlayExpansionDownloader { text = status } },
}
