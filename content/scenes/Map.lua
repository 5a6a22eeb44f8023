-- The walking fairground from straight above, for tools/draw-map.
local list = require "kit.list"
local plots = require "kit.park.plots"
local proxy = require "kit.park.proxy"

local map, height = plots.map, 1500
local half = map.tileSize * map.gridWidth / 2

return {
    require("kit.park.ring").grounds(),
    list.map(plots.taken, function(plot)
        return Object(plot.design.name) { position = plot.at, rotation = plot.turn, proxy(plot.design) }
    end),
    Object "Sun" { rotation = { 50, 135, 0 }, Light { type = "Sun", color = "#fff3df" },
        Atmosphere { hazeDistance = 0 } },
    Object "Camera" {
        position = { map.offset[1] + half, height, map.offset[2] + half }, rotation = { 90, 0, 0 }, PostProcessing {},
        Camera { fieldOfView = 2 * math.deg(math.atan(half, height)),
            nearPlane = height - 100, farPlane = height + 10 },
    },
}
