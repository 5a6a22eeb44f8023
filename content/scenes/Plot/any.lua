-- A chunk of the walking fairground: one ride, and the crowd's points round it.
local plots = require "kit.park.plots"
local ring = require "kit.park.ring"

local plot = plots.of(...)
local root, ride = require(plot.decor and "kit.decor" or "kit.rides")
    .place(plot.file, { position = plot.at, rotation = plot.turn })

if not plot.decor then
    -- From the road, the rides beside the one in front are seen from afar.
    require "kit.park.distant" (ride)
    -- It ends short of the road's middle, and so of the areas across the road.
    local front, back = plots.setback + 4.8, 12
    root:add(Object "Action area" { ActiveRideActionArea {},
        BoxCollider { isTrigger = true, size = { 24, 8, front + back }, center = { 0, 3, (back - front) / 2 } } })
end

local points = ring.site:crowd(function(at, kind) return ring.isStreamed(at, kind) and plots.nearest(at) == plot end)

return { root, points }
