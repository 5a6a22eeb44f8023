-- A still stand-in for a ride that is far away, made from its description: a plain stage, and those shapes of
-- its machine that show most for their triangles, coarsened and merged into one mesh; and some of its bulbs.
local Ride = require "kit.ride"
local coarsen = require "kit.park.coarsen"
local list = require "kit.list"
local paints = require "kit.paints"
local prop = require "kit.park.prop"
local vector = require "kit.vector"

local nearTriangles, farTriangles, everyNthBulb = 2200, 600, 4
local steel = "#b4b4ba"

local function placing(node) return { position = node.position, rotation = node.rotation, scale = node.scale } end

local function largest(scale)
    return type(scale) == "table" and math.max(math.abs(scale[1]), math.abs(scale[2]), math.abs(scale[3])) or scale or 1
end

-- The coarse copy of a mesh's node. Each of its shapes is noted among the `candidates`.
local function copyShapes(node, materials, scale, copies, candidates)
    local group = placing(node)
    scale = scale * largest(node.scale)
    local material = materials[node.slot or ""]
    if material and not material.blend and coarsen[node.class] then
        local fields, covered, triangles = coarsen[node.class](node)
        local shape = list.merge(fields.class and {} or node, fields)
        shape.position, shape.rotation, shape.scale = nil, nil, nil
        shape.slot, shape.color = "Paint", node.color or material.color or steel
        table.insert(candidates, { group = group, shape = shape, triangles = triangles * copies, order = #candidates,
            worth = math.floor(covered * scale ^ 2 / math.sqrt(triangles) * 1000) })
    end
    for i, child in ipairs(node) do group[i] = copyShapes(child, materials, scale, copies, candidates) end
    return group
end

-- Where the copies of a part stand in its parent.
local function framesOf(ride, object)
    local clone = ride.clones[object]
    return list.map(list.join({ object }, clone and clone.cloner:get("CloneToTransforms").targets or {}),
        function(place) return { at = place.position, turn = place.rotation, scale = object.scale } end)
end

local function copyPart(ride, object, scale, candidates)
    local body, renderer = {}, ride.models[object].renderer
    scale = scale * largest(object.scale)
    if renderer then
        local materials = {}
        for _, material in ipairs(renderer.materials) do materials[material.name] = material end
        body[1] = copyShapes(renderer.mesh, materials, scale, ride:copiesOf(object), candidates)
    end
    for _, child in ipairs(object) do
        if ride.models[child] and child.active ~= false then table.insert(body, copyPart(ride, child, scale, candidates)) end
    end
    return list.map(framesOf(ride, object), function(frame)
        return { position = frame.at, rotation = frame.turn, scale = frame.scale, body }
    end)
end

-- Moves candidates from the end of the list into their groups. Shapes of equal worth are mostly alike, so they come in
-- together.
local function admit(candidates, triangles)
    local worth
    while #candidates > 0 and (triangles > 0 or candidates[#candidates].worth == worth) do
        local best = table.remove(candidates)
        triangles, worth = triangles - best.triangles, best.worth
        table.insert(best.group, best.shape)
    end
end

-- The node without the groups that hold no shape; nil if it holds none itself.
local function prune(node)
    if node.class then return node end
    local group = placing(node)
    for _, child in ipairs(node) do group[#group + 1] = prune(child) end
    return group[1] and group
end

local function inRideSpace(ride, object, points)
    if object == ride.root then return points end
    local placed = list.map(framesOf(ride, object), function(frame)
        return list.map(points, function(point) return vector.place(frame, point) end)
    end)
    return inRideSpace(ride, ride.parents[object], list.join(table.unpack(placed)))
end

local function bulbsOf(ride, unlit)
    local byColor, count = {}, 0
    for _, light in pairs(ride.lights) do
        for _, bulbs in ipairs(light.strings) do
            local color, points = light.colors[bulbs.color or 1], {}
            for _, point in ipairs(bulbs.points) do
                count = count + 1
                if count % everyNthBulb == 0 and not unlit[bulbs.object] then table.insert(points, point) end
            end
            byColor[color] = list.join(byColor[color] or {}, inRideSpace(ride, bulbs.object, points))
        end
    end
    local renderers = {}
    for color, points in pairs(byColor) do
        table.insert(renderers,
            Bulbs { points = points, radius = 0.1, material = Material { shader = "Emissive Color", color = color } })
    end
    return renderers
end

-- The name on each sign, in flat letters.
local function lettering(ride)
    return list.map(ride:mountsFor "lettering", function(mount)
        local at, right, ahead = table.unpack(inRideSpace(ride, mount.object, { { 0, 0, -0.1 }, { 1, 0, -0.1 }, { 0, 0, 1 } }))
        local text = WorldText { font = "fonts/Lobster", text = ride.name, fontSize = 9 * mount.size[2],
            maxWidth = mount.size[1], castShadows = false, material = Material { shader = "Unlit", color = "#fff3d0" } }
        return Object "Name" { position = at, rotation = vector.aim(at, ahead), scale = vector.distance(at, right),
            text, LodGroup { size = 1, prop.level(70 / vector.distance(at, right), { text }) } }
    end)
end

-- The pictures of a node, in their places, each with a plain back.
local function wallPanels(node, back)
    if node.slot == "Wall" then
        local panel = list.merge(node, (coarsen.Fill(node)))
        return { panel, list.merge(panel, { slot = "Paint", color = back, rotation = { 0, 180, 0 } }) }
    end
    return list.merge(placing(node), list.map(node, function(child) return wallPanels(child, back) end))
end

-- Deck, huts and back wall. The paint comes first, so that it is the first slot.
local function stage(ride)
    local main, deck = ride.design.palette[1], ride.deck
    local function rim(share, lift)
        return list.map(deck.plan, function(p) return { p[1] * share, deck.heightAt(vector.scale(p, share)) * lift, p[3] * share } end)
    end
    local function hut(record)
        local function ring(profile, color) return Lathe { profile = profile, sides = 6, color = color } end
        return { position = record.object.position, ring({ { 1.2, 0 }, { 1.2, 1.4 } }, main),
            ring({ { 1.1, 1.4 }, { 1.1, 2.8 } }, "#cfd8de"), ring({ { 1.6, 2.7 }, { 0, 3.8 } }, main) }
    end
    return {
        { slot = "Paint", hut(ride.booth), hut(ride.cashDesk),
            Loft { rows = { rim(1, 0), rim(1, 1) }, closed = true, color = main },
            Loft { rows = { rim(1, 0.98), rim(0, 0.98) }, closed = true, color = steel } },
        prune(wallPanels(ride.models[ride.wall.object].renderer.mesh, main)),
    }
end

return function(design)
    local ride, candidates, machine = Ride.describe(design), {}, {}
    local omitted = { [ride.steps.entry.object] = true, [ride.steps.exit.object] = true, [ride.booth.object] = true,
        [ride.cashDesk.object] = true, [ride.root:find "Rig"] = true }
    for _, part in ipairs(ride.root) do
        if ride.models[part] and not omitted[part] and part ~= ride.deck.object and part ~= ride.wall.object then
            table.insert(machine, copyPart(ride, part, 1, candidates))
        end
    end
    table.sort(candidates, function(a, b) return a.worth < b.worth or a.worth == b.worth and a.order > b.order end)

    local plain = stage(ride)
    local function addShapes(triangles, castShadows)
        admit(candidates, triangles)
        return MeshRenderer { mesh = Mesh { plain, prune(machine) }, castShadows = castShadows,
            materials = { paints.lacquer.material, ride.pictures.Wall } }
    end
    local far = addShapes(farTriangles, false)
    local near = addShapes(nearTriangles - farTriangles, true)
    return Object "Proxy" {
        near, far, LodGroup { size = 1, prop.level(85, { near }), prop.level(1000, { far }) },
        bulbsOf(ride, omitted), lettering(ride),
    }
end
