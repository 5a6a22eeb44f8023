-- The square round a single ride, which stands at the origin and faces south (-z), towards the gate. A lane leads
-- east to a second ride. Within 30 m of the origin nothing is taller than a table.
local Site = require "kit.park.site"
local curves = require "kit.curves"
local furniture = require "kit.park.furniture"
local ground = require "kit.park.ground"
local horizon = require "kit.park.horizon"
local list = require "kit.list"
local paints = require "kit.park.paints"
local vector = require "kit.vector"
local wheel = require "kit.park.wheel"
local polar = vector.polar

local square = { site = Site.new() }

local site, edge, fence = square.site, 31, 76

local function arc(radius, from, to)
    return curves.arc(0, 0, 2 * radius, 2 * radius, from, to, math.ceil(math.abs(to - from) / 9))
end

for i, bearing in ipairs { 48, 62, 118, 132, 146, 160, 200, 214, 228, 256, 270, 298, 312, 326 } do
    site:stall(i * 4, polar(edge - 0.6, bearing), bearing)
end

local posts = list.map({ 13, 41, 69, 111, 139, 169, 191, 221, 249, 277, 305, 333 }, function(bearing)
    site:put(furniture.lamp, polar(edge - 0.8, bearing), bearing)
    return polar(edge - 0.8, bearing)
end)
for i, post in ipairs(posts) do site:garland(i % 2 == 0 and "festoon" or "bunting", post, list.cycle(posts, i + 1)) end

for _, bearing in ipairs { 55, 125, 153, 207, 263, 319 } do site:bin(polar(edge - 1.2, bearing)) end
for _, bearing in ipairs { 20, 32, 72, 108, 236, 244, 281, 291, 340 } do
    site:put(furniture.bench, polar(edge - 1, bearing), bearing)
end
site:tables(polar(edge + 3, 240), 240)
site:tables(polar(edge + 3, 285), 285)

-- The way in.
site:put(furniture.gate, { 0, 0, -52 })
for _, x in ipairs { -5.4, 5.4 } do
    site:put(furniture.lamp, { x, 0, -41 }, 90)
    site:tree { x * 2.4, 0, -44 }
end
site:garland("bunting", { -5.4, 0, -41 }, { 5.4, 0, -41 })

-- The showmen live behind the ride.
for i, bearing in ipairs { -20, -6, 8, 22, 36, 140, 222, 262 } do
    site:put(i % 2 == 0 and furniture.caravan or furniture.wagon, polar(edge + 7 + i % 3 * 2 + i // 6 * 5, bearing),
        bearing + i * 23 % 30 - 15)
end
site:put(furniture.tent, polar(54, 292))
site:treeBelt(47, -14, 62, 8)
site:treeBelt(49, 122, 164, 4)
site:treeBelt(49, 196, 274, 7)

-- The paving, with all that stands on it and near it.
function square.grounds()
    local paving = list.join(arc(edge, -168 + 360, 360 + 76),
        { { 40, 7.5 }, { 40, 14 }, { 66, 14 }, { 66, -14 }, { 40, -14 }, { 40, -7.5 } }, arc(edge, 104, 168),
        { { 6.4, -fence - 30 }, { -6.4, -fence - 30 } })
    return Object "Square" { ground.lay(paving, {}, fence), site:scenery() }
end

-- All that lies further out.
function square.surroundings()
    local woods = Site.new()
    woods:treeBelt(fence + 3, -173, 173, 64)
    return Object "Surroundings" { ground.fence(arc(fence, -175, 175)), woods:scenery(),
        wheel(polar(66, -32), -20), horizon(fence + 30) }
end

return square
