-- The walking fairground. The grounds are always there; each ride is a chunk, "Plot/<ride>", with a proxy for as long
-- as it is not loaded.
local list = require "kit.list"
local plots = require "kit.park.plots"
local proxy = require "kit.park.proxy"
local ring = require "kit.park.ring"
local vector = require "kit.vector"

-- The site's points are in the world's space, and so is this object, although it lies below the plot's.
local function spawningPoints(plot)
    local points = ring.site:crowd(function(at, kind) return kind == "spawn" and plots.nearest(at) == plot end)
    points.rotation = vector.scale(plot.turn, -1)
    points.position = vector.rotate(vector.scale(plot.at, -1), points.rotation)
    return points
end

-- "Inner" in its name has the crowd move over to a chunk's spawning points when it comes.
local function chunk(plot)
    local standIn = proxy(plot.design)
    return Object("Inner plot " .. plot.design.name) {
        position = plot.at, rotation = plot.turn, standIn, spawningPoints(plot),
        Sector { bounds = { size = { 12, 60, 12 } } }, MZ8Tile {},
        StreamingChunk { scene = "Plot/" .. plot.file }, ProxyObjectLoader { proxyObject = standIn },
    }
end

return {
    ring.grounds(),
    list.map(plots.taken, chunk),
    ring.site:crowd(function(at, kind) return kind ~= "spawn" and not ring.isStreamed(at, kind) end),
    require "kit.park.business" (75),
    require "kit.walker" { position = ring.entrance, SaveAndApplyLastPlayerPosition {} },
    require "kit.fireworks" { position = { 0, 12, 0 } },
    Object "Loaders" {
        StartLoadingLevel { levelNameToLoad = "Globals", additive = true, delayed = false },
        StartLoadingLevel { levelNameToLoad = "GUI", additive = true, delayed = false },
    },
    Object "Streaming" { StreamingLoadScreenManager {} },
    Object "Game speed" { TimeFactorizing {} },
}
