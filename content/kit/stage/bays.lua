-- Divides the edges of a ground plan into bays, each a frame to build one panel in.
local list = require "kit.list"
local vector = require "kit.vector"

local bays = {}

-- The eight corners of a rectangle whose own are cut off, from the front's left end round to the right.
function bays.plan(width, depth, corner)
    local x, z = width / 2, depth / 2
    return { { -x + corner, 0, -z }, { x - corner, 0, -z }, { x, 0, -z + corner }, { x, 0, z - corner },
        { x - corner, 0, z }, { -x + corner, 0, z }, { -x, 0, z - corner }, { -x, 0, -z + corner } }
end

-- Bays about `width` wide along a path, each { from, to, width, at, turn }. In its frame x runs along the path, and
-- -z points at someone who sees the path run to the right.
function bays.along(path, width)
    local result = {}
    for i = 1, #path - 1 do
        local length = vector.distance(path[i], path[i + 1])
        local count = math.max(1, math.floor(length / width + 0.5))
        for k = 1, count do
            local from = vector.lerp(path[i], path[i + 1], (k - 1) / count)
            local to = vector.lerp(path[i], path[i + 1], k / count)
            result[#result + 1] = { from = from, to = to, width = length / count, at = vector.lerp(from, to, 0.5),
                turn = { 0, vector.aim(from, to)[2] - 90, 0 } }
        end
    end
    return result
end

-- The model of `build(bay, number, count)` in each bay's frame.
function bays.build(path, width, build)
    local all = bays.along(path, width)
    return list.map(all, function(bay, i) return { at = bay.at, turn = bay.turn, build(bay, i, #all) } end)
end

function bays.closed(plan) return list.join(plan, { plan[1] }) end

return bays
