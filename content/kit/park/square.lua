-- The square round a single ride, which stands at the origin and faces south (-z), towards the gate. A lane leads
-- east to a second ride. Within 30 m of the origin there is only paving.
local Site = require "kit.park.site"
local furniture = require "kit.park.furniture"
local ground = require "kit.park.ground"
local horizon = require "kit.park.horizon"
local list = require "kit.list"
local paints = require "kit.park.paints"
local secondRide = require("kit.park.plots").secondRide
local vector = require "kit.vector"
local wheel = require "kit.park.wheel"
local arc, polar = ground.arc, vector.polar

local site, edge, fence, gate = Site.new(), 31, 76, -50

for i, bearing in ipairs { 19, 32, 48, 62, 118, 132, 146, 160, 200, 214, 228, 256, 270, 298, 312, 326, 341 } do
    site:stall(i * 4, polar(edge - 0.6, bearing), bearing)
end

local posts = list.map({ 11, 40, 70, 110, 139, 168, 192, 221, 249, 277, 305, 333.5, 352 }, function(bearing)
    site:put(furniture.lamp, polar(edge - 0.8, bearing), bearing)
    return polar(edge - 0.8, bearing)
end)
for i, post in ipairs(posts) do site:garland(i % 2 == 0 and "festoon" or "bunting", post, list.cycle(posts, i + 1)) end

for _, bearing in ipairs { 55, 125, 153, 207, 263, 319 } do site:bin(polar(edge - 1.2, bearing)) end
for _, bearing in ipairs { -3, 5, 73.5, 106.5, 236, 245, 281, 290 } do
    site:put(furniture.bench, polar(edge - 1, bearing), bearing)
end
site:tables(polar(edge + 2, 240.5), 240)
site:tables(polar(edge + 2, 285.5), 285)
site:mark("horse", { at = polar(edge + 1.5, 111), turn = { 0, 111, 0 } })
for i = 1, 14 do site:mark("wander", { at = polar(20 + i % 2 * 2, 60 + i * 17), radius = 3 }) end
for _, bearing in ipairs { 32, 62, 118, 146, 160, 200, 228, 270, 312 } do
    site:mark("spawn", { at = polar(edge + 8, bearing) })
end

site:put(furniture.rideGlow, { 0, 0, 0 }, 0)

-- The way in.
site:put(furniture.gate, { 0, 0, gate })
for _, x in ipairs { -5.4, 5.4 } do
    site:put(furniture.lamp, { x, 0, -40 }, 90)
    site:put(furniture.flowers, { x * 1.7, 0, -43 })
    site:put(furniture.flag, { x * 1.3, 0, -46 }, x < 0 and 180 or 0)
    site:tree { x * 3, 0, -44 }
end
site:mark("wander", { at = { 0, 0, -38 }, radius = 3 })

-- The second ride's corner.
site:put(furniture.rideGlow, secondRide.position, secondRide.rotation[2])
for _, z in ipairs { -8.5, 8.5 } do
    site:put(furniture.lamp, { 38, 0, z }, 90)
    site:put(furniture.flowers, { 34, 0, z * 1.2 })
    for x = 42, 66, 8 do site:put(furniture.flag, { x, 0, z * 1.8 }) end
end
site:mark("wander", { at = { 32, 0, 0 }, radius = 3 })

-- The showmen live behind the stalls.
for i, bearing in ipairs { -14, 0, 13, 26, 41, 134, 220, 258 } do
    site:put(i % 2 == 0 and furniture.caravan or furniture.wagon, polar(edge + 11 + i % 2 * 2, bearing),
        bearing + i * 23 % 30 - 15)
end
site:put(furniture.tent, polar(54, 290))
site:treeBelt(50, -12, 62, 9)
site:treeBelt(50, 120, 144, 3)
site:treeBelt(50, 216, 274, 6)

local square = { site = site }

-- The paving, with all that stands on it and near it.
function square.grounds()
    local paving = list.join(arc(edge, -168, 76),
        { { 40, 7.5 }, { 40, 14 }, { 66, 14 }, { 66, -14 }, { 40, -14 }, { 40, -7.5 } }, arc(edge, 104, 168),
        { { 6.4, -fence - 32 }, { -6.4, -fence - 32 } })
    return Object "Square" { ground.lay(paving, {}, fence - 8), ground.inlay(17, 23, 20), site:scenery(),
        paints.nightGlow() }
end

-- All that lies further out.
function square.surroundings()
    local woods = Site.new()
    woods:treeBelt(fence + 3, -173, 173, 64)
    return Object "Surroundings" {
        ground.fence(list.join({ { -7.7, gate } }, arc(fence, -130, 130), { { 7.7, gate } })),
        woods:scenery(), wheel(polar(66, -32), -20), horizon(fence + 30), paints.nightGlow(),
    }
end

return square
