-- A still stand-in for a ride that is far away, made from its description: a plain stage, and those shapes of
-- its machine that show most for their triangles, coarsened and merged into one mesh; and some of its bulbs.
local Ride = require "kit.ride"
local Selection = require "kit.park.selection"
local coarsen = require "kit.park.coarsen"
local list = require "kit.list"
local paints = require "kit.paints"
local prop = require "kit.park.prop"
local vector = require "kit.vector"

local nearTriangles, farTriangles, everyNthBulb = 2200, 600, 4
local steel = "#b4b4ba"

local function plainPaint(shape, material) shape.slot, shape.color = "Paint", shape.color or material.color or steel end

-- Where the copies of a part stand in its parent.
local function framesOf(ride, object)
    local clone = ride.clones[object]
    return list.map(clone and clone.frames or { { at = object.position, turn = object.rotation } },
        function(frame) return { at = frame.at, turn = frame.turn, scale = object.scale } end)
end

local function copyPart(ride, object, selection)
    local body = { ride.models[object].renderer and (selection:enter(object)) }
    for _, child in ipairs(object) do
        if ride.models[child] and child.active ~= false then table.insert(body, copyPart(ride, child, selection)) end
    end
    return list.map(framesOf(ride, object), function(frame)
        return { position = frame.at, rotation = frame.turn, scale = frame.scale, body }
    end)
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
        local at, ahead = table.unpack(inRideSpace(ride, mount.object, { { 0, 0, -0.1 }, { 0, 0, 0.9 } }))
        local scale = vector.distance(at, ahead)
        local text = WorldText { font = "fonts/Lobster", text = ride.name, fontSize = 9 * mount.size[2],
            maxWidth = mount.size[1], castShadows = false, material = Material { shader = "Unlit", color = "#fff3d0" } }
        return Object "Name" { position = at, rotation = vector.aim(at, ahead), scale = scale,
            text, LodGroup { size = 1, prop.level(110 / scale, { text }) } }
    end)
end

-- The pictures of a node, in their places, each with a plain back.
local function wallPanels(node, back)
    if node.slot == "Wall" then
        local panel = list.merge(node, (coarsen.Fill(node)))
        return { panel, list.merge(panel, { slot = "Paint", color = back, rotation = { 0, 180, 0 } }) }
    end
    return list.merge(Selection.placing(node), list.map(node, function(child) return wallPanels(child, back) end))
end

-- Deck, huts and back wall. The paint comes first, so that it is the first slot.
local function stage(ride)
    local main, deck = ride.design.palette[1], ride.deck
    local function rim(share, lift)
        return list.map(deck.plan, function(corner)
            local point = vector.scale(corner, share)
            return { point[1], deck.heightAt(point) * lift, point[3] }
        end)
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
        Selection.prune(wallPanels(ride.models[ride.wall.object].renderer.mesh, main)),
    }
end

return function(design)
    local ride, machine = Ride.describe(design), {}
    local selection = Selection.new(ride, plainPaint)
    local omitted = { [ride.steps.entry.object] = true, [ride.steps.exit.object] = true, [ride.booth.object] = true,
        [ride.cashDesk.object] = true, [ride.root:find "Rig"] = true }
    for _, part in ipairs(ride.root) do
        if ride.models[part] and not omitted[part] and part ~= ride.deck.object and part ~= ride.wall.object then
            table.insert(machine, copyPart(ride, part, selection))
        end
    end

    local plain = stage(ride)
    local function addShapes(triangles, castShadows)
        selection:admit(triangles)
        return MeshRenderer { mesh = Mesh { plain, Selection.prune(machine) }, castShadows = castShadows,
            materials = { paints.lacquer.material, ride.pictures.Wall } }
    end
    local far = addShapes(farTriangles, false)
    local near = addShapes(nearTriangles - farTriangles, true)
    return Object "Proxy" {
        near, far, LodGroup { size = 1, prop.level(85, { near }), prop.level(1000, { far }) },
        bulbsOf(ride, omitted), lettering(ride),
    }
end
