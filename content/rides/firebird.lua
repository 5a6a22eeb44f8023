-- A bird with spread wings that swings ever higher, and then loops. It carries four free rows of seats in its claws.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local beam, box, bulbs, extrude, lathe = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local bothSides, mirror, ring = shapes.bothSides, shapes.mirror, shapes.ring

local hubHeight, armLength, rowRadius, clawRadius, pitRadius = 9.8, 8.75, 2.45, 3.9, 4.35
local alongZ, flat = { -90, 0, 0 }, { 90, 0, 0 }

-- A tongue of flame that rises from its origin, `lean` degrees towards +x: { at, lean, length, width, paint, light }.
local function feather(spec)
    local shape = { { 0.2, 0 }, { 0.45, 0.3 }, { 0.5, 0.55 }, { 0.3, 0.78 }, { -0.15, 1 }, { -0.12, 0.84 },
        { -0.42, 0.62 }, { -0.5, 0.35 }, { -0.2, 0 } }
    local quill = { { 0, spec.length * 0.42, -0.08 }, { 0.06 * spec.width, spec.length * 0.8, -0.08 } }
    return {
        at = spec.at, turn = { 0, 0, -spec.lean },
        extrude { outline = list.map(shape, function(p) return { p[1] * spec.width, p[2] * spec.length } end),
            depth = 0.07, paint = spec.paint or "Feathers" },
        spec.light and bulbs { light = spec.light, color = spec.color, path = quill, spacing = 0.28 } or {},
    }
end

-- The legs bow outwards, to leave room for the cross.
local function frame()
    local leg = curves.smooth({ { 7.6, 0, -5.6 }, { 6.4, 3.9, -5.4 }, { 3.5, 7.6, -3.5 }, { 0.3, hubHeight, -1.35 } },
        2)
    local function beside(offset) return list.map(leg, function(p) return vector.add(p, offset) end) end
    return {
        bothSides(mirror {
            shapes.tube { path = leg, radius = 0.42, endScale = 0.7, sides = 10, paint = "Legs" },
            bulbs { light = "Legs", path = beside { 0.14, 0.2, -0.36 }, spacing = 0.27 },
            bulbs { light = "Legs", color = 2, path = beside { -0.22, 0, -0.38 }, spacing = 0.27 },
            { at = leg[1], box { size = { 1.5, 0.4, 1.5 }, bevel = 0.1, at = { 0, 0.2, 0 }, paint = "Legs" },
                ring(6, { radius = 0.6, y = 0.3 }, function(i)
                    return { turn = { 8, 0, 0 }, feather { lean = 0, length = 1.1 + i % 2 * 0.4, width = 0.7 } }
                end),
                shapes.footing("blocked", box { size = { 1.5, 3, 1.5 }, at = { 0, 1.5, 0 } }) },
            shapes.footing("blocked", shapes.tube { path = leg, radius = 0.42, sides = 5 }),
        }),
        shapes.rod { from = { -3.8, 7, -3.72 }, to = { 3.8, 7, -3.72 }, radius = 0.14, sides = 8, paint = "Legs" },
        { at = { 0, hubHeight, 0 },
            mirror(ornaments.drive({ 0.45, 0.75, 1.2 }, flat, 1)),
            shapes.mount { kind = "lantern", at = { 0, 2, -4.5 }, range = 11 },
            bothSides {
                lathe { turn = alongZ, paint = "Legs",
                    profile = { { 0.4, 0 }, { 0.4, 0.9 }, { 0.85, 0.9 }, { 0.85, 1.8 }, { 0.75, 1.9 }, { 0, 1.9 } } },
                shapes.star { radius = 0.62, tips = 8, waist = 0.55, at = { 0, 0, -1.9 }, paint = "Claws" },
                bulbs { light = "Legs", path = curves.upright(curves.circle(0.72), -1.93), closed = true,
                    spacing = 0.22 } } },
    }
end

local function wing()
    local edge = curves.smooth({ { 0.6, 0.7, 0 }, { 2.2, 1.2, 0 }, { 3, 3.2, 0 }, { 4.9, 4.3, 0 } }, 2)
    local roots = curves.spread(edge, 0.52)
    return {
        shapes.tube { path = edge, radius = 0.4, endScale = 0.35, sides = 8, paint = "Bird" },
        bulbs { light = "Wings", color = 2, spacing = 0.22,
            path = list.map(edge, function(p, i) return { p[1], p[2], -0.42 + 0.25 * i / #edge } end) },
        list.map(roots, function(root, i)
            local along = (i - 1) / (#roots - 1)
            local lean, shift = 158 - 108 * along ^ 1.15, i % 2 * 0.03
            local function covert(z)
                return feather { at = vector.add(root, { 0, 0, z }), lean = lean + 3, length = 1.45 + 0.2 * along,
                    width = 0.66, paint = "Bird" }
            end
            return { covert(-0.11 - shift), covert(0.13 + shift),
                feather { at = vector.add(root, { 0, 0, shift }), lean = lean, width = 0.95, light = "Wings",
                    length = 2.9 + 0.9 * math.sin(along * 2.9) } }
        end),
    }
end

-- It looks to the left, and weighs against the seats.
local function head()
    local neck = curves.smooth({ { 0, 1.2, 0 }, { 0.45, 2.7, 0 }, { 0.35, 3.8, 0 }, { -0.1, 4.4, 0 } }, 2)
    local beak = { { 0, 0.3 }, { -0.6, 0.24 }, { -1.05, -0.1 }, { -1.1, -0.5 }, { -0.75, -0.22 }, { 0, -0.34 } }
    return {
        shapes.tube { path = neck, radius = 0.72, endScale = 0.66, sides = 12, paint = "Bird" },
        { at = { -0.15, 4.45, 0 },
            shapes.sphere { radius = 0.64, sides = 14, scale = { 1.2, 1, 0.92 }, paint = "Bird" },
            extrude { outline = beak, depth = 0.4, bevel = 0.1, at = { -0.55, -0.05, 0 }, paint = "Claws" },
            list.map({ -1, 1 }, function(side)
                return { shapes.sphere { radius = 0.2, sides = 8, at = { -0.25, 0.14, side * 0.44 }, paint = "white" },
                    shapes.sphere { radius = 0.11, sides = 6, at = { -0.29, 0.14, side * 0.57 }, paint = "rubber" } }
            end),
            list.times(5, function(i)
                return feather { at = { 0.1, 0.2, 0.03 * i - 0.09 }, lean = 24 * i - 26, length = 2.4 - 0.18 * i,
                    width = 0.55, light = "Bird", color = 2 }
            end) },
    }
end

local function bird()
    local foot = 1.9 - armLength
    local function tail(z)
        return list.times(7, function(i)
            local aside = math.abs(i - 4)
            return feather { at = { 0, -1.6, z + 0.04 * aside }, lean = 180 + 11 * (i - 4), width = 0.9,
                length = 4.9 - 0.35 * aside, light = "Bird" }
        end)
    end
    return {
        mirror(wing()), head(), bothSides(tail(-0.44)),
        lathe { scale = { 1, 1, 0.66 }, sides = 16, paint = "Bird", profile = { { 0.4, -3 }, { 0.95, -1.8 },
            { 1.3, -0.4 }, { 1.3, 0.5 }, { 1, 1.4 }, { 0.4, 2.1 } } },
        beam { path = { { 0, 0, 0 }, { 0, foot, 0 } }, size = { 0.8, 0.6 }, up = { 0, 0, 1 }, paint = "Legs" },
        lathe { sides = 16, paint = "Bird",
            profile = { { 0.6, foot - 0.25 }, { 0.85, foot - 0.1 }, { 0.85, foot + 0.2 }, { 0.3, foot + 0.5 } } },
    }
end

-- Its origin is level with the rows' axles, each of which runs from the middle out to a claw.
local function cross()
    local toe = curves.smooth({ { 0, 1.3, 0.5 }, { 0, 1.65, 2.2 }, { 0, 1.4, clawRadius }, { 0, 0, clawRadius } }, 2)
    local function beside(x) return list.map(toe, function(p) return { x, p[2], p[3] } end) end
    return {
        lathe { sides = 8, faceted = true, turn = { 0, 22.5, 0 }, paint = "Bird",
            profile = { { 0, -0.75 }, { 0.7, -0.45 }, { 0.8, 0 }, { 0.6, 0.8 }, { 1, 1.3 }, { 0.6, 1.7 } } },
        ring(4, { radius = 4.2, y = -0.4, from = 45 }, shapes.mount { kind = "lantern", range = 6.5 }),
        ring(4, { from = 45 }, {
            shapes.tube { path = toe, radius = 0.25, endScale = 0.6, sides = 8, paint = "Claws" },
            bulbs { light = "Cross", path = beside(0.23), spacing = 0.25 },
            bulbs { light = "Cross", color = 2, path = beside(-0.23), spacing = 0.25 },
            shapes.sphere { radius = 0.23, sides = 10, at = { 0, 0, clawRadius }, paint = "chrome" },
            shapes.rod { from = { 0, 0, 0.6 }, to = { 0, 0, 1.25 }, radius = 0.14, sides = 8, paint = "chrome" },
        }),
        ring(4, { y = 1.25, radius = 0.7 }, { turn = { 78, 0, 0 }, bothSides(list.times(3, function(i)
            return feather { at = { 0, 0, -0.03 * (i % 2 + 1) }, lean = 20 * (i - 2), length = 2.9 - i % 2 * 0.6,
                width = 0.8, light = i == 2 and "Cross" or nil }
        end)) }),
    }
end

local function seatAt(i) return { (i - 2.5) * seats.pitch, -0.42, 0.12 } end

local function row()
    return {
        list.times(4, function(i) return { at = seatAt(i), seats.bucket "Seats" } end),
        box { size = { 2.44, 1.05, 0.14 }, bevel = 0.05, at = { 0, -0.03, -0.34 }, paint = "Legs" },
        list.times(5, function(i)
            return feather { at = { (i - 3) * 0.44, -0.5, -0.42 }, lean = 0, length = 0.8 + i % 2 * 0.2, width = 0.42 }
        end),
        mirror {
            shapes.rod { from = { 1.2, 0, 0 }, to = { 1.4, 0, 0 }, radius = 0.09, sides = 8, paint = "chrome" },
            extrude { outline = curves.circle(0.42, 16), depth = 0.08, at = { 1.22, -0.1, -0.06 }, turn = { 0, 90, 0 },
                paint = "Claws" },
        },
    }
end

-- Flames on the deck, round the podium.
local function hearth()
    return {
        lathe { sides = 48, paint = "Frames", profile = { { 7.3, 0.01 }, { pitRadius, 0.01 } } },
        lathe { sides = 48, paint = "Claws", profile = { { 7.45, 0.015 }, { 7.25, 0.015 } } },
        ring(24, { radius = pitRadius }, function(i)
            return { turn = flat, scale = { 1, 1, 0.6 }, feather { lean = 0, length = 2.1 + i % 2 * 0.6, width = 1.1 } }
        end),
    }
end

-- All but the controls. Returns the parts `arm`, `cross` and `podium`, the rows' `axle`, and `swing`, the arm's
-- element, which still needs its `constraintThatAllowsLoop`.
local function machine(ride)
    local main, second, accent = table.unpack(ride.design.palette)
    ride:paint("Legs", { Legs = second })
    ride:paint("Bird", { Bird = main, Feathers = { main, accent } })
    ride:paint("Cross", { Claws = accent, Seats = main, Harnesses = accent })
    ride:light("Bird", { Bird = ride.design.bulbs, Wings = ride.design.bulbs })
    for _, name in ipairs { "Legs", "Cross" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 17.4, depth = 19.4, corner = 3, height = 1.2, focus = 7, wallHeight = 5.6,
        opening = curves.circle(pitRadius, 48), booth = "front" }

    local podium = ride:addPodium { paint = "Frames",
        shapes.fill { outline = curves.star(3.7, 12, 0.55), at = { 0, 0.01, 0 }, turn = flat, paint = "Bird" },
        shapes.fill { outline = curves.star(2, 12, 0.55), at = { 0, 0.02, 0 }, turn = flat, paint = "Claws" } }
    local framePart = ride:part { name = "Frame", at = { 0, deck.height, 0 }, frame(), hearth() }
    -- People walk round the middle of the cross.
    framePart:add(NavSurface { shape = "Cylinder", size = { 1.6, 2, 1.6 }, center = { 0, 1, 0 }, walkable = false })
    local arm = ride:part { name = "Bird", parent = framePart, at = { 0, hubHeight, 0 }, bird() }
    local crossPart = ride:part { name = "Cross", parent = arm, at = { 0, -armLength, 0 }, cross() }
    ride:addSign { parent = framePart, at = { 0, 7, -3.96 }, scale = 0.75 }

    local rowPart = ride:part { name = "Row", parent = crossPart, row() }
    for i = 1, 4 do
        local harness = ride:restraint(rowPart, seats.harness(seatAt(i), "Harnesses"))
        ride:seat(rowPart, { at = seatAt(i), restraint = harness })
    end
    local axle = ride:hang(rowPart, { axis = { 1, 0, 0 }, mass = 520, damper = 150, at = { 0, -0.25, 0 },
        size = { 2.4, 1.1, 0.8 } })
    ride:clone(rowPart, list.map(shapes.around(4, { radius = rowRadius, from = 135 }), function(place)
        return { at = place.at, turn = vector.add(place.turn, { 0, 90, 0 }) }
    end))

    local swing = Meteor_SinToContinuousHandOver { axisToRotateAround = { 0, 0, 1 }, maxAngle = 115, speed = 0.9,
        jointForMeasuringAngle = arm:add(HingeJoint { axis = { 0, 0, 1 } }) }
    return { arm = arm, cross = crossPart, podium = podium, axle = axle, swing = swing }
end

local function build(ride)
    local parts = machine(ride)
    local swing = ride:control(parts.arm, parts.swing, { id = "arm", type = "ARM", kind = "motor", seconds = 6,
        parking = PushValuesToZeroOnParking {} })
    local spin = ride:motor(parts.cross, { id = "cross", type = "CROSS_ENGINE", signed = true, rpm = 13, seconds = 3,
        parkSpeed = 2 })

    -- A loop runs at full speed whatever the lever says. So it needs a full swing, and keeps it up until it has ended.
    local loop = ride:control(ride:part { name = "Loop" }, DummyControlableRideElement {},
        { id = "loop", type = "LOOPING", onOff = true, seconds = 4 })
    parts.swing.constraintThatAllowsLoop = ride:above(loop, 0.7)
    loop:limit { max = 0, when = ride:below(swing, 0.95, "arm_has_to_swing_fully") }
    swing:limit { min = 1, when = ride:above(loop, 0.001, "loop_has_to_be_ended") }

    local brake = ride:brake(ZeroPositionLimitBrakeRideElement { lockSpeed = 2, dampingWhenBrakeOn = 4000 },
        { hinges = { parts.axle } })
    local floor = ride:podium(parts.podium, { drop = 0.9, seconds = 3, clears = { swing, spin } })
    floor:limit { min = 1, when = ride:notLevel(brake, 15) }
    ride.program = FLRideAutomatic { armEngineInput = swing.input, crossEngineInput = spin.input,
        podiumInput = floor.input, loopControllerInput = loop.input, breakInput = brake.input }
end

return {
    id = "firebird", name = "Firebird", added = 20261226, theme = "embers",
    palette = { "#e01a1a", "#3a0f2e", "#ffc21a" }, bulbs = { "#ffd890", "#ff5a1e" }, staffed = true, build = build,
    machine = machine,
}
