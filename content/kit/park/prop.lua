-- A prop is a model that stands about the park many times. All copies share its meshes, so they are drawn together.
local list = require "kit.list"
local model = require "kit.model"
local paints = require "kit.park.paints"

local prop = {}

-- The renderer of a model in the park's paints, and one Bulbs for each of its strings.
function prop.renderers(shapes, castShadows)
    local _, found = model.object({ shapes }, paints.byName)
    local renderers = list.map(found.bulbs, function(bulbs)
        return Bulbs { points = bulbs.points, radius = bulbs.radius, material = paints.bulbs[bulbs.light] }
    end)
    if found.renderer then
        found.renderer.castShadows = castShadows
        table.insert(renderers, found.renderer)
    end
    return renderers
end

-- The level of a LodGroup of size 1 that serves up to that many metres away, with the usual field of view and
-- the usual setting for detail.
function prop.level(metres, renderers)
    local usualBias = 1.8
    return { screenHeight = usualBias / (2 * math.tan(math.rad(30)) * metres), renderers = renderers }
end

-- Returns a function { at, turn, scale } that makes a copy, which stands on y = 0 and faces -z. The design has:
--   name
--   parts    models, each with the metres `from` and `to` which it shows, and `shadow` if it casts one
--   blocks   the box { size, center } that people walk round, or a list of them
--   light    a lamp { at, range } that comes on at night
function prop.define(design)
    local built, bounds = {}, {}
    for _, part in ipairs(design.parts) do bounds[part.to] = true end

    return function(place)
        local object = Object(design.name) { position = place.at, rotation = { 0, place.turn or 0, 0 },
            scale = place.scale }
        local copies = list.map(design.parts, function(part)
            built[part] = built[part] or prop.renderers(table.move(part, 1, #part, 1, {}), part.shadow or false)
            return object:add(list.map(built[part], function(renderer) return list.merge(renderer) end))
        end)
        local levels = object:add(LodGroup { size = 1 })
        for metres in pairs(bounds) do
            local shown = {}
            for i, part in ipairs(design.parts) do
                if metres > (part.from or 0) and metres <= part.to then shown = list.join(shown, copies[i]) end
            end
            table.insert(levels, prop.level(metres, shown))
        end
        for _, solid in ipairs(design.blocks and (design.blocks.size and { design.blocks } or design.blocks) or {}) do
            object:add(NavSurface(list.merge(solid, { walkable = false })))
        end
        if design.light then
            object:add(Object "Light" { position = design.light.at, Light { color = "#ffd9a6", enabled = false,
                range = design.light.range, intensity = 1.1, renderMode = "Simple" } })
        end
        return object
    end
end

return prop
