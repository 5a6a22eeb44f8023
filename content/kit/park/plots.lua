-- Where the rides stand. The walking fairground is a ring road round the origin, with eleven plots outside it and five
-- inside, and its gate in the south (-z). The files of content/rides/ and content/decor/ fill the plots.
local list = require "kit.list"
local vector = require "kit.vector"

local plots = {}

-- Radii: the two edges of the road, and the fence round it all.
plots.inner, plots.outer, plots.fence = 56, 68, 106

-- How far a ride's middle lies back from the road.
plots.setback = 18

-- The picture shows a square of `gridWidth` tiles, north up, with `offset` as its south-west corner.
plots.map = { picture = "previews/map", tileSize = 120, gridWidth = 2, offset = { -120, -120 } }

-- On the square round a ticket's ride.
plots.secondRide = { position = { 53, 0, 0 }, rotation = { 0, 90, 0 } }

local function plotAt(bearing, inside)
    local radius = inside and plots.inner - plots.setback or plots.outer + plots.setback
    return { bearing = bearing, inside = inside, at = vector.polar(radius, bearing),
        turn = { 0, inside and bearing + 180 or bearing, 0 } }
end

-- Each is a frame { at, turn } whose -z points at the road, with the `design` and `file` of its ride, if it has one.
-- They are filled from the gate northwards.
plots.all = list.join(list.times(11, function(i) return plotAt(180 + 30 * i, false) end),
    list.times(5, function(i) return plotAt(144 + 72 * i, true) end))
table.sort(plots.all, function(a, b)
    local function order(plot) return math.abs(plot.bearing % 360 - 180.1) + (plot.inside and 0.01 or 0) end
    return order(a) < order(b)
end)

-- The rides that can be operated come first, and the scenery after them.
plots.taken = {}
for _, folder in ipairs { "rides", "decor" } do
    for _, module in ipairs(modules_in(folder)) do
        local plot = assert(plots.all[#plots.taken + 1], "the fairground has no plot left for " .. module)
        plot.design, plot.file, plot.decor = require(module), module:match "[^.]+$", folder == "decor"
        table.insert(plots.taken, plot)
    end
end

-- By a ride's id, or the name of its file.
function plots.of(ride)
    return list.find(plots.taken, function(plot) return plot.design.id == ride or plot.file == ride end)
        or error("no plot holds the ride " .. ride)
end

-- Of the plots that hold a ride.
function plots.nearest(point)
    local best
    for _, plot in ipairs(plots.taken) do
        if not best or vector.distance(plot.at, point) < vector.distance(best.at, point) then best = plot end
    end
    return best
end

-- Where the walker is put in front of a ride, and its { pitch, yaw }.
function plots.spawnOf(id)
    local plot = plots.of(id)
    return vector.place(plot, { 0, 0, -plots.setback - 4 }), { -13, plot.turn[2] % 360 }
end

return plots
