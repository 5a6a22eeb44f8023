-- The rides of content/decor/, which stand on the fairground as scenery and run by themselves. Nobody operates or
-- boards them, so they have no interlocks.
local Ride = require "kit.ride"
local shapes = require "kit.shapes"

local decor = {}

local function runByItself(ride)
    for _, control in ipairs(ride.controls) do control.element.valueProvider = control.input end
    ride.root:add(ride.program)
end

-- A restraint is modelled closed, and described open.
local function closeRestraints(ride)
    for _, restraint in ipairs(ride.restraints) do
        restraint.object.rotation, restraint.controller.enabled = nil, false
    end
end

-- A rope across each flight keeps people from under the machine.
local function ropeOff(ride)
    for _, steps in pairs(ride.steps) do
        local x, z = steps.width / 2 + 0.06, steps.foot[3] + ride.deck.depth / 2 + 0.6
        ride:part { name = "Rope", parent = steps.object, at = { 0, 0, z },
            shapes.tube { radius = 0.03, sides = 5, paint = "#d92b2b",
                path = { { -x, 1.1, 0 }, { -x / 2, 0.9, 0 }, { 0, 0.84, 0 }, { x / 2, 0.9, 0 }, { x, 1.1, 0 } } },
            shapes.footing("blocked", shapes.box { size = { 2 * x, 2, 0.3 }, at = { 0, 1, 0 } }) }
    end
end

local function fitting(name) return require("kit.fittings." .. name) end

local fittings = { fitting "identity", runByItself, closeRestraints, ropeOff, fitting "footings", fitting "bulbs",
    fitting "lamps", fitting "lettering", fitting "customization", fitting "nightfall" }

-- A new copy's root object. The placement may have `position` and `rotation`.
function decor.place(name, placement)
    local ride = Ride.describe(require("decor." .. name))
    for _, fit in ipairs(fittings) do fit(ride) end
    ride.root.position, ride.root.rotation = placement.position, placement.rotation
    return ride.root
end

return decor
