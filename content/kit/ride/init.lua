-- A ride's description: its objects, and a record of all that the fittings need to know about them.
-- docs/content.md lists the records.
local list = require "kit.list"
local model = require "kit.model"
local themes = require "kit.themes"

local Ride = {}
Ride.__index = Ride

for _, module in ipairs { "kit.ride.structure", "kit.ride.controls", "kit.ride.conditions", "kit.ride.booms",
    "kit.stage" } do
    for name, method in pairs(require(module)) do Ride[name] = method end
end

-- Runs the `build` of a ride's file. `id` tells a second copy of a ride from the first.
function Ride.describe(design, id)
    local ride = setmetatable({
        id = id or design.id, name = design.name, design = design, root = Object(design.name) {},
        parents = {}, models = {}, clones = {}, paints = {}, zones = {}, pictures = {}, lights = {}, mounts = {},
        footings = {}, obstacles = {}, seats = {}, restraints = {}, controls = {}, brakes = {}, slots = {},
        theme = themes.find(design.theme),
    }, Ride)
    for name in pairs(themes.pictures) do
        ride.pictures[name] = Material { name = name, texture = themes.texture(ride.theme, name), smoothness = 0.45 }
        ride.paints[name] = { material = ride.pictures[name] }
    end
    ride.interlocks = ride:part { name = "Interlocks" }
    design.build(ride)
    return ride
end

-- Paint zones, which the player can recolour: ride:paint("Cars", { Shells = "#d01030" }). Shapes name them as paint.
-- Two colours make a gradient, from the bottom of a shape's UVs to their top.
function Ride:paint(group, colors)
    for name, color in pairs(colors) do
        assert(not self.paints[name], "two paint zones are called " .. name)
        local stops = type(color) == "table" and color or { color }
        local material = Material { name = name, color = stops[#stops], smoothness = 0.75 }
        self.paints[name] = { material = material }
        table.insert(self.zones, { group = group, name = name, colors = stops, material = material })
    end
end

-- Running lights, each with its colours: ride:light("Cars", { Fans = { "#ffd9a0", "#ff3060" } }).
function Ride:light(group, lights)
    for name, colors in pairs(lights) do
        self.lights[name] = { group = group, name = name, colors = colors, strings = {} }
    end
end

-- A new object with a merged model: { name, parent, at, turn, scale, paint, shapes... }.
function Ride:part(part)
    local object, found = model.object(part, self.paints)
    self.parents[object], self.models[object] = part.parent or self.root, found
    self.parents[object]:add(object)
    for _, bulbs in ipairs(found.bulbs) do
        local light = self.lights[bulbs.light] or error("no running light is called " .. tostring(bulbs.light))
        table.insert(light.strings, list.merge(bulbs, { object = object }))
    end
    for _, mount in ipairs(found.mounts) do
        local mounts = self:mountsFor(mount.kind)
        mount.object = self:part { name = ("%s %d"):format(mount.kind, #mounts + 1), parent = object, at = mount.at,
            turn = mount.turn }
        table.insert(mounts, mount)
    end
    for area, mesh in pairs(found.footings) do
        table.insert(self.footings, { object = object, area = area, mesh = mesh })
    end
    return object
end

-- A place that shows one of several models, the first at first: { group, name, parent, at, required, pieces }. A piece
-- is a model whose `name` is also that of its picture in art/pieces/; a `unique` one shows in one slot at a time. Slots
-- of one name are numbered. They hold nothing that the ride needs, and stand on no part that is cloned.
function Ride:slot(slot)
    local object = self:part { name = slot.name, parent = slot.parent, at = slot.at }
    local pieces = list.map(slot.pieces, function(piece, i)
        local shown = self:part(list.merge(piece, { parent = object }))
        shown.active = i == 1
        return { name = piece.name, unique = piece.unique, object = shown }
    end)
    table.insert(self.slots, list.merge(slot, { object = object, pieces = pieces }))
end

function Ride:mountsFor(kind)
    self.mounts[kind] = self.mounts[kind] or {}
    return self.mounts[kind]
end

return Ride
