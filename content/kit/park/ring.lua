-- The grounds of the walking fairground: the ring road with its stalls, five lanes to the big wheel, and the gate.
local Site = require "kit.park.site"
local furniture = require "kit.park.furniture"
local ground = require "kit.park.ground"
local horizon = require "kit.park.horizon"
local list = require "kit.list"
local paints = require "kit.park.paints"
local plots = require "kit.park.plots"
local vector = require "kit.vector"
local wheel = require "kit.park.wheel"
local arc, polar = ground.arc, vector.polar

local site, inner, outer, fence = Site.new(), plots.inner, plots.outer, plots.fence
local middle, centre, gate = (inner + outer) / 2, 18, -84
local innerPosts, outerPosts, stallCount = {}, {}, 0

local function stall(radius, bearing, turn)
    stallCount = stallCount + 1
    site:stall(stallCount * 4, polar(radius, bearing), turn)
end

local function lamp(posts, radius, bearing)
    table.insert(posts, polar(radius, bearing))
    site:put(furniture.lamp, posts[#posts], bearing)
end

-- Between two plots outside the road: two stalls, and the showmen's yard behind them.
for i = 1, 12 do
    local bearing = i * 30 - 15
    for _, side in ipairs { -1, 1 } do
        stall(outer - 0.5, bearing + side * 3.2, bearing + side * 3.2)
        lamp(outerPosts, outer - 0.6, bearing + side * 6.8)
        site:mark("wander", { at = polar(middle, bearing + side * 9), radius = 3 })
    end
    site:bin(polar(outer - 0.8, bearing))
    site:mark("spawn", { at = polar(outer + 8, bearing) })
    site:put(i % 2 == 0 and furniture.caravan or furniture.wagon, polar(outer + 17, bearing - 1.6),
        bearing + 80 + i * 2)
    site:tree(polar(outer + 12, bearing + 2.2))
    site:tree(polar(outer + 27, bearing))
end

-- To either side of a plot inside the road: two stalls, and tables by the lane.
for i = 1, 5 do
    for _, side in ipairs { -1, 1 } do
        local function bearing(degrees) return i * 72 + side * degrees end
        stall(inner + 0.5, bearing(14.5), bearing(14.5) + 180)
        stall(inner + 0.5, bearing(21.5), bearing(21.5) + 180)
        lamp(innerPosts, inner + 0.6, bearing(10))
        lamp(innerPosts, inner + 0.6, bearing(32))
        site:tables(polar(inner - 2.5, bearing(28.2)), bearing(28.2))
        site:put(furniture.bench, polar(inner + 0.8, bearing(27)), bearing(27) + 180)
        site:put(furniture.bench, polar(centre - 0.8, bearing(14)), bearing(14))
        site:tree(polar(inner - 13, bearing(27)))
        site:put(furniture.flowers, polar(centre + 3, bearing(15)))
    end
    site:tree(polar(centre + 4.5, i * 72))
    site:put(furniture.lamp, polar(centre - 0.8, i * 72), i * 72)
    site:mark("spawn", { at = polar(inner - 8, i * 72 + 22) })
    site:mark("horse", { at = polar(inner + 1, i * 72 - 30), turn = { 0, i * 72 + 150, 0 } })
end

for _, plot in ipairs(plots.taken) do site:put(furniture.rideGlow, plot.at, plot.turn[2]) end

-- Garlands cross the road, and strings of bulbs run along above the stalls.
for i, post in ipairs(outerPosts) do
    for k, other in ipairs(innerPosts) do
        if vector.distance(post, other) < 16 then
            site:garland((i + k) % 3 == 0 and "festoon" or "bunting", post, other)
        end
    end
    if i % 2 == 0 then site:garland("festoon", outerPosts[i - 1], post) end
end

site:put(furniture.gate, { 0, 0, gate })
for _, side in ipairs { -1, 1 } do
    site:put(furniture.lamp, { side * 5.6, 0, gate - 10 }, 90)
    site:put(furniture.bench, { side * 5.6, 0, gate + 7 }, side * 90)
    site:tree { side * 16, 0, gate - 12 }
    site:put(furniture.flowers, { side * 9, 0, gate - 5 })
    site:put(furniture.flowers, { side * 9, 0, gate + 8 })
    for z = gate - 22, gate + 12, 8 do site:put(furniture.flag, { side * 7, 0, z }, side * 90 - 90) end
end
site:put(furniture.tent, polar(fence + 22, 45))
site:treeBelt(fence + 3, -174, 174, 80)

-- An outline that is drawn for the north, turned to another bearing.
local function turned(outline, bearing)
    return list.map(outline, function(p)
        local point = vector.rotate({ p[1], 0, p[2] }, { 0, bearing, 0 })
        return { point[1], point[3] }
    end)
end

-- A northern plot's paving from the road's `edge`, outwards or (-1) inwards. It widens behind the stalls.
local function court(edge, way)
    local neck, shoulder, back = edge + way * 4.5, edge + way * 7.5, edge + way * (plots.setback + 12)
    return { { -9, neck }, { -14, shoulder }, { -14, back }, { 14, back }, { 14, shoulder }, { 9, neck } }
end

local function paving()
    local way = { { -6.4, outer + 1 }, { -6.4, fence + 32 }, { 6.4, fence + 32 }, { 6.4, outer + 1 } }
    return list.join(table.unpack(list.times(12, function(i)
        return turned(list.join(i == 6 and way or court(outer, 1), arc(outer, 7.6, 22.4)), i * 30)
    end)))
end

local function lawn(i)
    return turned(list.join(arc(inner, -32.9, -9.3), court(inner, -1), arc(inner, 9.3, 32.9), arc(centre, 26.4, -26.4)),
        i * 72)
end

local ring = { site = site, entrance = { 0, 0, gate - 18 } }

function ring.grounds()
    return Object "Grounds" {
        ground.lay(paving(), list.times(5, lawn), fence), ground.inlay(middle - 1, middle + 1),
        ground.inlay(12, 16.5, 15),
        ground.fence(list.join({ { -7.7, gate } }, arc(fence, -168, 168), { { 7.7, gate } })),
        site:scenery(), wheel({ 0, 0, 0 }, 0), horizon(fence + 36), paints.nightGlow(),
    }
end

-- Whether one of the crowd's points comes and goes with the nearest plot, which keeps the visitors near the walker.
-- Those round the gate stay, since no plot may be loaded there.
function ring.isStreamed(at, kind)
    return kind == "stall" or kind == "wander" and vector.distance(at, ring.entrance) > 60
end

return ring
