-- A site plan: what stands where, as plain records. One plan gives both the scenery and the crowd's points.
-- A prop that is turned by its bearing from the origin faces the origin.
local furniture = require "kit.park.furniture"
local list = require "kit.list"
local stalls = require "kit.park.stalls"
local trees = require "kit.park.trees"
local vector = require "kit.vector"

local Site = {}
Site.__index = Site

function Site.new() return setmetatable({ props = {}, points = {} }, Site) end

-- `make` is a prop.
function Site:put(make, at, turn, scale)
    table.insert(self.props, { make = make, at = at, turn = turn, scale = scale })
end

-- A point for the crowd: `kind` and `point` are a function of kit/people/crowd.lua and its argument.
function Site:mark(kind, point) table.insert(self.points, { kind = kind, point = point }) end

-- The stall of that number, counting round and round, with bushes behind.
function Site:stall(number, at, turn)
    local kind, frame = list.cycle(stalls.kinds, number), { at = at, turn = { 0, turn, 0 } }
    self:put(kind.place, at, turn)
    self:put(trees.bush, vector.place(frame, { number % 3 - 1, 0, 5.8 }), turn)
    if kind.sells then
        self:mark("stall", { at = at, turn = { 0, turn, 0 }, sells = kind.sells })
    else
        self:mark("wander", { at = vector.place(frame, { 0, 0, -2 }), radius = 1.5 })
    end
end

function Site:bin(at)
    self:put(furniture.bin, at)
    self:mark("bin", { at = at })
end

-- Tables under parasols, where people eat.
function Site:tables(at, turn)
    for _, x in ipairs { -1.8, 1.8 } do
        self:put(furniture.table, vector.add(at, vector.polar(x, turn + 90)), turn)
    end
    self:mark("rest", { at = at })
end

-- "bunting" or a "festoon" between the tops of two lamp posts.
function Site:garland(kind, from, to)
    self:put(furniture[kind], vector.lerp(from, to, 0.5), vector.aim(from, to)[2],
        { 1, 1, vector.distance(from, to) / furniture.span })
end

-- Its kind, size and turn follow from where it stands.
function Site:tree(at)
    local chance = math.floor(math.abs(at[1] * 73.1 + at[3] * 191.7))
    self:put(trees[chance % #trees + 1], at, chance % 360, 0.85 + chance % 7 * 0.08)
end

-- `count` trees in a loose ring between two bearings.
function Site:treeBelt(radius, from, to, count)
    for i = 1, count do self:tree(vector.polar(radius + i * 7 % 5 * 2.2, from + (to - from) * (i - 0.5) / count)) end
end

-- The crowd's points, or those that are `wanted` by their position and kind.
function Site:crowd(wanted)
    local object = Object "Crowd points" {}
    for _, mark in ipairs(self.points) do
        if not wanted or wanted(mark.point.at, mark.kind) then
            object:add(require("kit.people.crowd")[mark.kind](mark.point))
        end
    end
    return object
end

function Site:scenery()
    return Object "Scenery" { list.map(self.props, function(place) return place.make(place) end) }
end

return Site
