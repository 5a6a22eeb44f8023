-- Coarser versions of the engine's shapes, by class. Each function gives the fields that differ (all of them, if the
-- class does), the area that the shape covers, and about how many triangles it now has.
local list = require "kit.list"
local vector = require "kit.vector"

-- About `most` of the points, with the first and the last.
local function thin(points, most)
    if #points <= most then return points end
    return list.times(most, function(i) return points[1 + ((i - 1) * (#points - 1) + most // 2) // (most - 1)] end)
end

-- The two longest sides of the box round some points.
local function extent(points)
    local sides = list.times(3, function(axis)
        local low, high = math.huge, -math.huge
        for _, p in ipairs(points) do low, high = math.min(low, p[axis] or 0), math.max(high, p[axis] or 0) end
        return high - low
    end)
    table.sort(sides)
    return sides[3], sides[2]
end

local function area(points)
    local length, width = extent(points)
    return length * width
end

local function sidesFor(shape, radius) return math.min(shape.sides or 16, 4 + math.floor(radius * 2)) end

local function corners(outline) return math.min(#outline, 6 + math.floor((extent(outline)))) end

local coarsen = {}

function coarsen.Box(s) return { bevel = 0 }, area { { 0, 0, 0 }, s.size }, 12 end
function coarsen.Plane(s) return {}, s.size[1] * s.size[2], 2 end
function coarsen.Disc(s) return { sides = sidesFor(s, s.radius) }, s.radius ^ 2, sidesFor(s, s.radius) end
function coarsen.Sphere(s) return { sides = 6 }, 3 * s.radius ^ 2, 24 end

function coarsen.Cylinder(s)
    local sides = sidesFor(s, s.radius)
    return { sides = sides }, s.radius * math.max(2 * s.height, s.radius), 4 * sides
end

function coarsen.Torus(s)
    local sides = sidesFor(s, s.radius + 2)
    return { sides = sides, tubeSides = 3 }, 12 * s.radius * s.tubeRadius, 6 * sides
end

function coarsen.Lathe(s)
    local radius, length, share = 0, extent(s.profile), math.abs((s.to or 360) - (s.from or 0)) / 360
    for _, point in ipairs(s.profile) do radius = math.max(radius, point[1]) end
    local profile, sides = thin(s.profile, 5), math.min(s.sides or 24, math.ceil(share * (5 + radius * 2)))
    return { profile = profile, sides = sides }, 4 * radius * length * share, 2 * sides * (#profile - 1)
end

function coarsen.Loft(s)
    local rows = list.map(thin(s.rows, 4), function(row) return thin(row, 10) end)
    return { rows = rows }, area(list.join(table.unpack(rows))) / 2, 2 * #rows[1] * (#rows - 1)
end

function coarsen.Fill(s)
    return { outline = thin(s.outline, corners(s.outline) + 4) }, area(s.outline), corners(s.outline) + 2
end

function coarsen.Extrude(s)
    local holes = s.holes and list.map(s.holes, function(hole) return thin(hole, corners(hole)) end)
    return { outline = thin(s.outline, corners(s.outline)), holes = holes, bevel = 0 }, area(s.outline),
        (holes and 8 or 4) * corners(s.outline)
end

local function bar(s, radius)
    local path, length = thin(s.path, s.closed and 12 or 5), 0
    for i = 2, #path do length = length + vector.distance(path[i - 1], path[i]) end
    local sides = radius > 0.2 and 4 or 3
    return { class = "Tube", path = path, radius = radius, sides = sides, capped = false }, 3 * length * radius,
        2 * sides * (#path - 1)
end

function coarsen.Tube(s) return bar(s, s.radius) end
function coarsen.Sweep(s) return bar(s, extent(s.section) / 2) end

-- A lattice becomes a zigzag between two chords.
function coarsen.Truss(s)
    local bays, top = math.max(2, (s.bays or 4) // 2), s.topSize or s.size
    local function corner(side, share)
        local function half(axis) return side * (s.size[axis] + (top[axis] - s.size[axis]) * share) / 2 end
        return { half(1), s.length * share, half(2) }
    end
    local path = list.times(bays + 1, function(i) return corner(i % 2 * 2 - 1, (i - 1) / bays) end)
    local function tube(points) return Tube { path = points, radius = s.size[1] * 0.14, sides = 3, capped = false } end
    return { class = "Mesh", tube(path), tube { corner(-1, 0), corner(-1, 1) }, tube { corner(1, 0), corner(1, 1) } },
        2 * s.length * s.size[1], 6 * bays + 12
end

return coarsen
