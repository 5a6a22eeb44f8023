-- Grass, paving, kerbs and fences. Outlines are lists of { x, z }.
local curves = require "kit.curves"
local list = require "kit.list"
local prop = require "kit.park.prop"
local shapes = require "kit.shapes"
local vector = require "kit.vector"

local ground = {}

local pathArea, grassArea = 0, 3
local stoneTile, grassTile = 2.2, 5

-- A level sheet whose texture repeats every `tile` metres.
local function sheet(outline, holes, y, paint, tile)
    local from, to = { math.huge, math.huge }, { -math.huge, -math.huge }
    for _, point in ipairs(outline) do
        for axis = 1, 2 do
            from[axis], to[axis] = math.min(from[axis], point[axis] / tile), math.max(to[axis], point[axis] / tile)
        end
    end
    return shapes.fill { outline = outline, holes = holes, at = { 0, y, 0 }, turn = { 90, 0, 0 }, paint = paint,
        uvFrom = from, uvTo = to }
end

local function kerb(outline)
    return shapes.sweep { section = { { -0.16, -0.05 }, { 0, 0.09 }, { 0.16, -0.05 } }, path = curves.level(outline),
        closed = true, paint = "matte #e2dccd" }
end

-- Part of a circle round the origin, between two bearings.
function ground.arc(radius, from, to)
    return curves.arc(0, 0, 2 * radius, 2 * radius, from, to, math.ceil(math.abs(to - from) / 8))
end

-- A picket fence along a path of { x, z }, which people do not cross.
function ground.fence(outline)
    local object, panels, height = Object "Fence" {}, {}, 1.3
    local path = curves.level(outline)
    for i = 2, #path do
        local length = vector.distance(path[i - 1], path[i])
        local at, turn = vector.lerp(path[i - 1], path[i], 0.5), { 0, vector.aim(path[i - 1], path[i])[2] - 90, 0 }
        panels[i - 1] = shapes.fill { at = at, turn = turn, paint = "fence", uvTo = { math.ceil(length), 0.98 },
            outline = { { -length / 2, 0 }, { length / 2, 0 }, { length / 2, height }, { -length / 2, height } } }
        object:add(NavSurface { center = at, rotation = turn, size = { length + 0.2, 4, 0.3 }, walkable = false })
    end
    object:add(prop.renderers(panels, false))
    return object
end

-- Red stones let into the paving round the origin, between two radii: a plain band, or one with `rays`.
function ground.inlay(inner, outer, rays)
    local outline = rays and curves.star(outer, rays, (inner + 0.7) / outer) or curves.circle(outer, 60)
    return Object "Inlay" {
        prop.renderers(sheet(outline, { curves.circle(inner, 60) }, 0.012, "paving #e8b4a0", stoneTile), false) }
end

-- Paving within `outline`, but for its `lawns`, and grass from there to the horizon. People walk up to `radius`.
function ground.lay(outline, lawns, radius)
    local paving = sheet(outline, lawns, 0, "paving #ebe8e4", stoneTile)
    local grass = { sheet(curves.circle(900, 16), { outline }, 0, "lawn", grassTile),
        list.map(lawns, function(lawn) return sheet(lawn, nil, 0, "lawn", grassTile) end) }
    return Object "Ground" {
        prop.renderers({ paving, grass, kerb(outline), list.map(lawns, kerb) }, false),
        BoxCollider { size = { 4 * radius, 1, 4 * radius }, center = { 0, -0.5, 0 } },
        NavSurface { shape = "Cylinder", size = { 2 * radius, 1, 2 * radius }, center = { 0, -0.5, 0 },
            area = grassArea },
        NavSurface { mesh = Mesh { Fill { outline = outline, holes = lawns, rotation = { 90, 0, 0 } } },
            area = pathArea },
    }
end

return ground
