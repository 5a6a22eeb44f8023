-- A last fitting for a ride that is mostly seen from afar: beyond some distance its parts give way to coarse ones
-- without shadows, which still move. The meshes that other fittings have added are then left out.
local Selection = require "kit.park.selection"
local prop = require "kit.park.prop"

local metres, triangles = 38, 7000

-- The materials in the order in which the mesh first uses their slots.
local function materialsOf(node, bySlot, found)
    if node.slot and bySlot[node.slot] then found[#found + 1], bySlot[node.slot] = bySlot[node.slot], nil end
    for _, child in ipairs(node) do materialsOf(child, bySlot, found) end
    return found
end

-- The objects with a mesh, unless they have levels of detail of their own.
local function meshObjects(node, found)
    if node.class == "Object" and node:get "LodGroup" then return found end
    if node.class == "Object" and node:get "MeshRenderer" then table.insert(found, node) end
    for _, item in ipairs(node) do
        if item and (item.class == "Object" or not item.class) then meshObjects(item, found) end
    end
    return found
end

return function(ride)
    local selection, objects, meshes, slots = Selection.new(ride), meshObjects(ride.root, {}), {}, {}
    for _, object in ipairs(objects) do
        if ride.models[object] and ride.models[object].renderer then
            meshes[object], slots[object] = selection:enter(object)
        end
    end
    selection:admit(triangles)

    for _, object in ipairs(objects) do
        local levels = object:add(LodGroup { size = 1, prop.level(metres, { object:get "MeshRenderer" }) })
        local mesh = meshes[object] and Selection.prune(meshes[object])
        if mesh then
            table.insert(levels, prop.level(1000, { object:add(MeshRenderer { mesh = Mesh(mesh), castShadows = false,
                materials = materialsOf(mesh, slots[object], {}) }) }))
        end
    end
end
