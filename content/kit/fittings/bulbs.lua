-- Deals each running light's bulbs out to its channels, with one material for each pair of channel and colour.
-- Records `light.pairs`, a list of { channel (from 1), color (from 0), material }, and `light.part`, the component
-- through which the bulbs are recoloured.
local running = require "kit.running"

local defaultRadius = 0.055

local function fit(light)
    local materials, batches = {}, {}
    light.pairs = {}

    local function materialFor(channel, color)
        local name = ("%s %d_%d"):format(light.name, channel, color - 1)
        if not materials[name] then
            materials[name] = Material { name = name, shader = "Emissive Color", color = light.colors[color],
                glow = 2.2 }
            table.insert(light.pairs, { channel = channel, color = color - 1, material = materials[name] })
        end
        return materials[name]
    end

    -- An object has one component for all its bulbs of one material and size.
    local function batchFor(object, material, radius)
        local key = material.name .. " " .. radius
        batches[object] = batches[object] or {}
        batches[object][key] = batches[object][key]
            or object:add(Bulbs { material = material, radius = radius, points = {} })
        return batches[object][key]
    end

    for _, bulbs in ipairs(light.strings) do
        for i, point in ipairs(bulbs.points) do
            local material = materialFor(((bulbs.channel or i) - 1) % running.channels + 1, bulbs.color or 1)
            table.insert(batchFor(bulbs.object, material, bulbs.radius or defaultRadius).points, point)
        end
    end
end

return function(ride)
    local board = ride:part { name = "Running lights" }
    for name, light in pairs(ride.lights) do
        fit(light)
        if #light.pairs > 0 then
            light.part = MaterialBasedRunningLightGroup { partName = name, serializationInfos = light.pairs }
            board:add(Object(name) { light.part, running.switched(RunningLightForGroup { name = name }) })
        end
    end
end
