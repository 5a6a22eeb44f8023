-- Turns a model, written in the words of kit/shapes.lua, into an object with one merged mesh.
local list = require "kit.list"
local paints = require "kit.paints"
local vector = require "kit.vector"

local model = {}

local ownKeys = { at = true, turn = true, paint = true }

-- The node's own fields in the engine's words, without its children.
local function translate(node)
    local result = { position = node.at, rotation = node.turn }
    for key, value in next, node do
        if type(key) == "string" and not ownKeys[key] then result[key] = value end
    end
    return result
end

-- `frames` is a chain { frame, outer } from the innermost group outwards.
local function place(frames, point)
    return frames and place(frames.outer, vector.place(frames.frame, point)) or point
end

local function bare(node)
    local result = translate(node)
    for i, child in ipairs(node) do result[i] = bare(child) end
    return result
end

local function enclose(frames, shape)
    if not frames then return shape end
    local frame = frames.frame
    return enclose(frames.outer, { position = frame.at, rotation = frame.turn, scale = frame.scale, shape })
end

local marks = {}

function marks.bulbs(node, frames, found)
    frames = { frame = node, outer = frames }
    local points = list.map(node.points, function(point) return place(frames, point) end)
    table.insert(found.bulbs, list.merge(node, { points = points }))
end

function marks.mount(node, frames, found)
    frames = { frame = node, outer = frames }
    local at = place(frames, { 0, 0, 0 })
    table.insert(found.mounts, list.merge(node, { at = at, turn = vector.aim(at, place(frames, { 0, 0, 1 })) }))
end

function marks.footing(node, frames, found)
    found.footings[node.area] = found.footings[node.area] or Mesh {}
    table.insert(found.footings[node.area], enclose(frames, bare(node.model)))
end

local function paintShape(shape, name, found)
    local paint = name:sub(1, 1) == "#" and { material = paints.lacquer.material, color = name }
        or found.ownPaints[name] or paints[name] or error("no paint is called " .. name)
    if not found.slots[paint.material] then
        table.insert(found.materials, paint.material)
        found.slots[paint.material] = #found.materials - 1
    end
    shape.slot, shape.color = paint.material.name, paint.color
end

local function walk(node, frames, paint, found)
    if node.mark then return marks[node.mark](node, frames, found) end
    local result = translate(node)
    paint = node.paint or paint
    if node.class then paintShape(result, paint, found) end
    if node.at or node.turn or node.scale then frames = { frame = node, outer = frames } end
    for _, child in ipairs(node) do result[#result + 1] = walk(child, frames, paint, found) end
    return result
end

-- `part` is { name, at, turn, scale, paint, shapes... }; `ownPaints` maps further names to { material, color }.
-- Returns the object, and what else the model held, in the object's own space: { renderer, slots (from 0, by
-- material), bulbs, mounts, footings (a mesh for each area) }.
function model.object(part, ownPaints)
    local found = { ownPaints = ownPaints or {}, materials = {}, slots = {}, bulbs = {}, mounts = {}, footings = {} }
    local mesh = walk(table.move(part, 1, #part, 1, {}), nil, part.paint or "white", found)
    local object = Object { name = part.name, position = part.at, rotation = part.turn, scale = part.scale }
    if #found.materials > 0 then
        found.renderer = object:add(MeshRenderer { mesh = Mesh(mesh), materials = found.materials })
    end
    return object, found
end

return model
