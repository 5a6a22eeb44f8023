-- A crown of chairs on chains that rises on its stalk, tilts, and flies in waves.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local bulbs, lathe, ring, rod = shapes.bulbs, shapes.lathe, shapes.ring, shapes.rod

local green, cream, yellow = "#0f8f7c", "#fff1cf", "#ffc21f"
local crownRadius, chainLength, travel = 4.7, 4.3, 4.2
-- Of the chains' upper ends over the deck, at rest.
local crownHeight = chainLength + 0.55

local function lightStrips(count, radius, from, to)
    return ring(count, { radius = radius, from = 180 / count }, {
        rod { from = { 0, from, 0 }, to = { 0, to, 0 }, radius = 0.04, sides = 4, paint = "brass" },
        bulbs { light = "Stalk", path = { { 0, from, 0.06 }, { 0, to, 0.06 } }, spacing = 0.26 },
    })
end

-- Painted on the floor.
local function petal(length, paint)
    local outline = list.join({ { 0, 0 } }, curves.arc(0, length * 0.8, length * 0.28, length * 0.4, -90, 90, 8))
    return shapes.fill { outline = outline, turn = { 90, 0, 0 }, paint = paint }
end

local function base()
    local leaf = { { 0, 0 }, { 0.3, 0.25 }, { 0.2, 0.35 }, { 0.42, 0.7 }, { 0.24, 0.72 }, { 0.34, 1.1 }, { 0, 1.5 } }
    for i = #leaf - 1, 2, -1 do leaf[#leaf + 1] = { -leaf[i][1], leaf[i][2] } end
    return {
        shapes.disc { radius = 7.8, sides = 48, at = { 0, 0.01, 0 }, paint = "Floor" },
        lathe { sides = 48, paint = "canvas", profile = { { 8, 0.015 }, { 7.75, 0.015 } } },
        ring(16, { y = 0.02, from = 180 / 16 }, petal(7.4, "canvas")),
        ring(16, { y = 0.03 }, petal(5.8, "Petals")),
        shapes.disc { radius = 2.3, at = { 0, 0.04, 0 }, paint = "Stalk" },
        lathe { sides = 24, paint = "Stalk", profile = { { 1.6, 0 }, { 1.6, 0.25 }, { 1.35, 0.35 }, { 1.3, 1 } } },
        ring(10, { radius = 1.33, y = 0.25 }, shapes.extrude { outline = leaf, depth = 0.06, turn = { 16, 0, 0 },
            paint = "#4db04f" }),
        -- The crown takes its own lantern up with it.
        shapes.mount { kind = "lantern", at = { 0, 2.6, -3.4 }, range = 9 },
        shapes.footing("blocked", shapes.cylinder { radius = 1.7, height = 6, sides = 12 }),
    }
end

local function mast()
    return {
        lathe { sides = 8, faceted = true, from = 22.5, to = 382.5, paint = "Stalk",
            profile = { { 1.2, 0.9 }, { 1.2, 3.7 } } },
        lathe { sides = 16, paint = "Trim", profile = { { 1.15, 3.65 }, { 1.36, 3.8 }, { 1.36, 3.95 }, { 0.9, 4.1 } } },
        lightStrips(8, 1.2, 1.6, 3.65),
        ring(8, { radius = 1.12, y = 2.75 }, function(i)
            return ornaments.medallion { radius = 0.36, picture = "Decoration" .. i % 2 + 1, turn = { 0, 180, 0 } }
        end),
    }
end

local function sleeve()
    return {
        lathe { sides = 16, paint = "Canopy", profile = { { 0.92, 1.6 }, { 0.92, 4.1 } } },
        lathe { sides = 16, paint = "Trim", profile = { { 0.92, 4.1 }, { 1.06, 4.2 }, { 1.06, 4.3 }, { 0.7, 4.4 } } },
        lightStrips(8, 0.92, 1.8, 4.1),
    }
end

-- Striped like a stick of rock, and hanging down from the crown.
local function stem()
    return ring(8, {}, function(i)
        return shapes.loft { paint = i % 2 == 0 and "Stalk" or "Canopy", rows = list.times(9, function(k)
            local y = (k - 9) * 0.45 + 0.5
            return list.times(3, function(side) return vector.polar(0.7, k * 22.5 - side * 22.5, y) end)
        end) }
    end)
end

-- One of the sixteen painted shields round the crown, facing -z.
local function shield(i)
    local x = crownRadius * vector.tan(180 / 16)
    local arch = curves.arc(0, 1.05, 2 * x, 1.1, -90, 90, 8)
    local edge = list.join({ { -x, 0 } }, arch, { { x, 0 } })
    return {
        turn = { 0, 180, 0 },
        shapes.extrude { outline = edge, depth = 0.08, paint = "Shields" },
        shapes.tube { path = curves.upright(edge, -0.03), closed = true, radius = 0.06, sides = 4, paint = "Petals" },
        ornaments.medallion { radius = 0.52, picture = "Decoration" .. (i % 2 == 0 and 3 or i // 2 % 2 + 1),
            at = { 0, 0.76, -0.05 } },
        bulbs { light = "Crown", path = curves.upright(arch, -0.12), spacing = 0.2 },
        bulbs { light = "Crown", color = 2, path = { { -x, 0, -0.12 }, { x, 0, -0.12 } }, spacing = 0.23 },
        ornaments.finial({ x, 1.05, 0 }, 0.7),
        list.times(4, function(k)
            return { at = { (k - 2.5) * x / 2, -0.03, 0 }, turn = { 35, 0, 0 },
                ornaments.scallop(x / 2, 0.36, k % 2 == 0 and "Petals" or "Canopy") }
        end),
    }
end

-- The seed head: stalks spread over a ball by the golden angle, each with a bulb.
local function seedHead()
    local count = 72
    local tips = list.times(count, function(i)
        local y = 1 - 1.8 * (i - 0.5) / count
        return vector.scale(vector.polar(math.sqrt(1 - y * y), i * 137.508, y), 1.25)
    end)
    return {
        shapes.sphere { radius = 0.3, sides = 10, paint = "brass" },
        list.map(tips, function(tip)
            local turn = vector.aim({ 0, 0, 0 }, tip)
            return {
                shapes.tube { path = { { 0, 0, 0 }, tip }, radius = 0.016, sides = 3, capped = false },
                shapes.star { radius = 0.19, tips = 6, waist = 0.25, at = vector.scale(tip, 0.96), turn = turn },
            }
        end),
        bulbs { light = "Crown", points = tips },
    }
end

local function crown()
    local dome = { { 4.72, 0.9 }, { 4, 1.7 }, { 2.9, 2.35 }, { 1.7, 2.75 }, { 0.8, 3.2 }, { 0.3, 3.9 } }
    local rib = list.map(dome, function(p) return { 0, p[2] + 0.03, p[1] } end)
    return {
        shapes.striped { count = 32, paints = { "Petals", "Canopy" }, profile = dome },
        shapes.striped { count = 32, paints = { "Petals", "Canopy" }, profile = { { 0, 0.85 }, { 4.72, 0.2 } } },
        ring(16, { radius = crownRadius }, shield),
        ring(16, { from = 180 / 16 }, {
            bulbs { light = "Crown", color = 2, path = rib, spacing = 0.36 },
            bulbs { light = "Crown", path = { { 0, 0.48, 1.3 }, { 0, 0.02, 4.5 } }, spacing = 0.36 },
            shapes.beam { path = { { 0, 0.7, 0.6 }, { 0, 0.15, 4.7 } }, size = { 0.12, 0.16 }, paint = "Stalk" },
        }),
        shapes.torus { radius = 4.35, tubeRadius = 0.06, sides = 32, tubeSides = 4, at = { 0, 0.1, 0 } },
        shapes.torus { radius = 3.25, tubeRadius = 0.06, sides = 32, tubeSides = 4, at = { 0, 0.1, 0 } },
        ring(16, { radius = 3.25, from = 180 / 16 }, rod { from = { 0, 0, 0 }, to = { 0, 0.35, 0 }, radius = 0.04 }),
        lathe { sides = 10, paint = "Stalk", profile = { { 0.42, 3.8 }, { 0.12, 4.15 }, { 0.08, 5.2 } } },
        { at = { 0, 5.4, 0 }, seedHead() },
        shapes.mount { kind = "lantern", at = { 0, -1.6, 0 }, range = 11 },
    }
end

-- Hangs from its origin and flies along +z.
local function chair()
    local fork = -chainLength + 1.5
    local function chain(path) return shapes.tube { path = path, radius = 0.011, sides = 3, capped = false } end
    return {
        { at = { 0, -chainLength, 0 }, seats.chair "Chairs A" },
        paint = "chrome",
        rod { from = { 0, 0.1, 0 }, to = { 0, -0.12, 0 }, radius = 0.03, sides = 4 },
        rod { from = { -0.28, fork, 0.03 }, to = { 0.28, fork, 0.03 }, radius = 0.02, sides = 4 },
        shapes.mirror {
            chain { { 0, -0.1, 0 }, { 0.26, fork, 0.03 }, { 0.26, 0.22 - chainLength, 0.3 } },
            chain { { 0.26, fork, 0.03 }, { 0.26, 0.24 - chainLength, -0.24 } },
        },
    }
end

local function addChairs(ride, parent, name, radius, from)
    local part = ride:part { name = name, parent = parent, chair() }
    local seatAt = { 0, -chainLength, 0 }
    ride:seat(part, { at = seatAt, restraint = ride:restraint(part, seats.slidingBar(seatAt)) })
    ride:hang(part, { axis = { 0, 0, 1 }, mass = 80, damper = 1100, at = { 0, 0.2 - chainLength, 0 }, size = 0.55 })
    ride:vary(part, list.times(16, function(i) return i % 2 == 1 and "Chairs A" or "Chairs B" end))
    ride:clone(part, list.map(shapes.around(16, { radius = radius, from = from }), function(frame)
        return { at = frame.at, turn = vector.add(frame.turn, { 0, 90, 0 }) }
    end))
end

local function build(ride)
    ride:paint("Stalk", { Stalk = green, Floor = "#2fa88f" })
    ride:paint("Crown", { Canopy = cream, Petals = yellow, Shields = green })
    ride:paint("Chairs", { ["Chairs A"] = yellow, ["Chairs B"] = "#e8553c" })
    ride:light("Stalk", { Stalk = { ride.design.bulbs[1] } })
    ride:light("Crown", { Crown = ride.design.bulbs })
    local deck = ride:stage { width = 19, depth = 19, corner = 5.4, height = 0.72, focus = 6 }
    ride:addSign { at = { -6.6, 5.4, -8.7 }, turn = { 0, 12, 0 }, scale = 0.95, posts = 5.4 / 0.95 }

    local basePart = ride:part { name = "Base", at = { 0, deck.height, 0 }, base() }
    local mastPart = ride:part { name = "Mast", parent = basePart, mast() }
    local head = ride:part { name = "Head", parent = mastPart, at = { 0, crownHeight, 0 } }
    local gimbal = ride:part { name = "Gimbal", parent = head, shapes.sphere { radius = 0.85, at = { 0, 0.4, 0 },
        paint = "brass" } }
    local crownPart = ride:part { name = "Crown", parent = gimbal, crown() }
    addChairs(ride, crownPart, "Outer chair", 4.35, 0)
    addChairs(ride, crownPart, "Inner chair", 3.25, 180 / 16)

    -- The stalk is a telescope: the stem screws itself up with the head, and the sleeve follows half way.
    local heights = { yToBeginInterpolate = crownHeight, yToEndInterpolate = crownHeight + travel }
    ride:part { name = "Stem", parent = mastPart, at = head.position, stem() }:add(CopyYPos { source = head },
        InterpolateRotationAccordingYPos(list.merge(heights, { localEulersInterpolationEnd = { 0, 200, 0 } })))
    ride:part { name = "Sleeve", parent = mastPart, sleeve() }:add(CopyYPos { source = head },
        InterpolatePositionAccordingYPos(list.merge(heights, { localPosInterpolationEnd = { 0, travel / 2, 0 } })))

    local rotor = ride:motor(crownPart, { id = "crown", type = "MAIN_ENGINE", rpm = 14.5, seconds = 5, creep = 0.05 })
    -- The mast turns back against the crown, and carries the tilt round as a wave.
    mastPart:add(MotorRideElement {}, MotorRideElementTransmissionRatio { copyFrom = rotor.element,
        transmissionRatio = -0.27 })
    local lift = ride:lift(head, { id = "lift", type = "HUB", travel = { 0, travel, 0 }, seconds = 5 })
    local tilt = ride:tilt(gimbal, { id = "tilt", type = "ANGLE", tilt = { 0, 0, 12 }, seconds = 4 })
    tilt:limit { max = 0, when = ride:below(lift, 0.55, "crown_has_to_be_raised") }
    lift:limit { min = 0.45, when = ride:above(tilt, 0.02, "crown_has_to_be_level") }
    ride.program = WFRideAutomatic { mainEngineInput = rotor.input, Hub = lift.input, eccentricCamInput = tilt.input }
end

return {
    id = "dandelion", name = "Dandelion", added = 20261226, theme = "meadow", palette = { green, cream, yellow },
    bulbs = { "#ffe2a8", "#ffb020" }, board = "#0a5d55", flames = false, visitors = { dangling = true }, build = build,
}
