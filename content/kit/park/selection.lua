-- Picks from a ride's meshes the shapes that show most for their triangles, and coarsens them.
local coarsen = require "kit.park.coarsen"
local list = require "kit.list"

local Selection = {}
Selection.__index = Selection

function Selection.placing(node) return { position = node.position, rotation = node.rotation, scale = node.scale } end

-- The node without the groups that hold no shape; nil if it holds none itself.
function Selection.prune(node)
    if node.class then return node end
    local group = Selection.placing(node)
    for _, child in ipairs(node) do group[#group + 1] = Selection.prune(child) end
    return group[1] and group
end

local function largest(scale)
    return type(scale) == "table" and math.max(math.abs(scale[1]), math.abs(scale[2]), math.abs(scale[3])) or scale or 1
end

-- `repaint(shape, material)` may change each shape's slot and colour.
function Selection.new(ride, repaint)
    return setmetatable({ ride = ride, repaint = repaint, waiting = {} }, Selection)
end

-- Enters the shapes of one of the ride's parts. Returns an empty copy of its mesh, which `admit` fills, and the
-- materials by slot.
function Selection:enter(part)
    local materials, copies, partScale, outer = {}, self.ride:copiesOf(part), 1, part
    local renderer = self.ride.models[part].renderer
    for _, material in ipairs(renderer.materials) do materials[material.name] = material end
    while outer do partScale, outer = partScale * largest(outer.scale), self.ride.parents[outer] end

    local function copy(node, scale)
        local group, material = Selection.placing(node), materials[node.slot or ""]
        scale = scale * largest(node.scale)
        if material and not material.blend and coarsen[node.class] then
            local fields, covered, triangles = coarsen[node.class](node)
            local shape = list.merge(fields.class and { slot = node.slot, color = node.color } or node, fields)
            shape.position, shape.rotation, shape.scale = nil, nil, nil
            if self.repaint then self.repaint(shape, material) end
            table.insert(self.waiting, { group = group, shape = shape, triangles = triangles * copies,
                order = #self.waiting, worth = math.floor(1000 * covered * scale ^ 2 / math.sqrt(triangles)) })
        end
        for i, child in ipairs(node) do group[i] = copy(child, scale) end
        return group
    end
    return copy(renderer.mesh, partScale), materials
end

-- Lets in the best of the waiting shapes, for about so many triangles. Those of equal worth are mostly alike, so they
-- come in together.
function Selection:admit(triangles)
    local waiting, worth = self.waiting, nil
    table.sort(waiting, function(a, b) return a.worth < b.worth or a.worth == b.worth and a.order > b.order end)
    while #waiting > 0 and (triangles > 0 or waiting[#waiting].worth == worth) do
        local best = table.remove(waiting)
        triangles, worth = triangles - best.triangles, best.worth
        table.insert(best.group, best.shape)
    end
end

return Selection
