-- Methods of a ride for a boom that hydraulic rams raise, with an eccentric at its end.
local curves = require "kit.curves"
local list = require "kit.list"
local shapes = require "kit.shapes"
local vector = require "kit.vector"

local Ride = {}

-- A hydraulic cylinder from `foot` on the part `base` to `head` on the part `load`: { base, foot, load, head, length,
-- radius, paint }. Barrel and rod are each `length` long, which must be more than half of the widest span.
function Ride:ram(ram)
    local radius, length = ram.radius, ram.length
    local function along(from, to, share, paint)
        return shapes.rod { from = { 0, 0, from }, to = { 0, 0, to }, radius = radius * share, sides = 10,
            paint = paint }
    end
    local eye = shapes.sphere { radius = radius * 1.35, sides = 10, paint = "iron" }
    local head = vector.place({ at = ram.load.position, turn = ram.load.rotation }, ram.head)
    local barrel = self:part { name = "Ram barrel", parent = ram.base, at = ram.foot, turn = vector.aim(ram.foot, head),
        eye, along(0, length, 1, ram.paint), along(length - 0.2, length + 0.02, 1.2, "iron") }
    local rod = self:part { name = "Ram rod", parent = ram.load, at = ram.head, turn = vector.aim(head, ram.foot),
        eye, along(0, length, 0.55, "chrome") }
    barrel:add(MovableHydraulik { outer = barrel, outerJoint = barrel, inner = rod, innerJoint = rod })
end

-- A crank that hangs below its bearing: { parent, at, throw, paint, light }. Returns the part, and the place on it of
-- the pin's lower end.
function Ride:eccentric(crank)
    local radius, flat = crank.throw + 0.55, { 90, 0, 0 }
    local pin = { 0, -0.62, -crank.throw }
    return self:part {
        name = "Eccentric", parent = crank.parent, at = crank.at,
        shapes.extrude { outline = curves.star(0.62, 16, 0.88), depth = 0.16, at = { 0, -0.06, 0 }, turn = flat,
            paint = "iron" },
        shapes.striped { count = 12, sides = 2, paints = { crank.paint, "white" },
            profile = { { 0, -0.5 }, { radius - 0.12, -0.5 }, { radius, -0.4 }, { radius, -0.22 }, { 0.4, -0.12 } } },
        shapes.bulbs { light = crank.light, color = 2, path = curves.level(curves.circle(radius + 0.04), -0.31),
            closed = true, spacing = 0.26 },
        shapes.cylinder { radius = 0.36, height = 0.3, sides = 12, at = vector.add(pin, { 0, 0.05, 0 }),
            paint = "chrome" },
    }, pin
end

-- The switch that raises a boom by the angles `tilt`: { tilt, seconds, slows }. `slows` pairs motors with the share of
-- their speed that is allowed until the boom is half way up.
function Ride:boom(object, settings)
    local boom = self:tilt(object, list.merge({ id = "boom", type = "HUB", onOff = true }, settings))
    local low = self:below(boom, 0.5, "boom_has_to_be_raised")
    for _, slowed in ipairs(settings.slows) do slowed[1]:limit { max = slowed[2], when = low } end
    return boom
end

return Ride
