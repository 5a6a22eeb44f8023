-- A great pendulum under the face of a sundial. Its riders sit round a spinning sun, and look outwards.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local box, bulbs, extrude, fill, lathe = shapes.box, shapes.bulbs, shapes.extrude, shapes.fill, shapes.lathe
local bothSides, mirror, ring, rod = shapes.bothSides, shapes.mirror, shapes.ring, shapes.rod

local teal, midnight, gold, orange, cream = "#0aa6a6", "#0d3b5c", "#ffc21f", "#ff6a1a", "#fff3d6"
-- The disc's rim dips as the arm leaves the bottom, so the seats wait high above the deck.
local hubHeight, armLength, seatRadius, seatCount = 12.4, 11.33, 2.65, 24
local legFoot, legTop = { 7.5, 0, -5.7 }, { 0.45, hubHeight, -1.6 }
local alongZ, flat = { -90, 0, 0 }, { 90, 0, 0 }

local function onLeg(height) return vector.lerp(legFoot, legTop, height / hubHeight) end

local function gear(radius, teeth)
    return { extrude { outline = curves.star(radius, teeth, 1 - 0.14 / radius), depth = 0.2, paint = "brass" },
        shapes.star { radius = radius * 0.7, tips = 4, depth = 0.4, paint = "iron" } }
end

local function frame()
    local function strip(x)
        local offset = { x, 0.1, -0.33 }
        return { vector.add(onLeg(1.2), offset), vector.add(onLeg(10.4), offset) }
    end
    local function collar(from, to)
        return rod { from = onLeg(from), to = onLeg(to), radius = 0.44, sides = 12, paint = "Rays" }
    end
    return {
        bothSides(mirror {
            shapes.tube { path = { legFoot, legTop }, radius = 0.38, sides = 12, paint = "Legs" },
            collar(0.3, 1), collar(3.9, 4.15), collar(7, 7.25), collar(10.2, 10.45),
            bulbs { light = "Legs", path = strip(0.2), spacing = 0.3 },
            bulbs { light = "Legs", color = 2, path = strip(-0.16), spacing = 0.3 },
            lathe { at = legFoot, sides = 8, faceted = true, paint = "Frames",
                profile = { { 1, 0 }, { 1, 0.25 }, { 0.75, 0.6 }, { 0, 0.6 } } },
            rod { from = onLeg(7.1), to = { 0, 7.1, onLeg(7.1)[3] }, radius = 0.17, sides = 8, paint = "Legs" },
            box { size = { 0.9, 0.8, 0.5 }, bevel = 0.08, at = { 1.3, hubHeight + 0.45, -1.3 }, paint = "Frames" },
            shapes.footing("blocked", rod { from = legFoot, to = legTop, radius = 0.45 }),
            shapes.footing("blocked", shapes.cylinder { radius = 1, height = 2, sides = 8, at = legFoot }),
        }),
        bothSides(lathe { at = { 0, hubHeight, 0 }, turn = alongZ, paint = "Frames",
            profile = { { 0.4, 0 }, { 0.4, 1 }, { 1.1, 1 }, { 1.1, 2.2 }, { 0.6, 2.8 }, { 0.6, 3.4 } } }),
    }
end

-- A smiling sun that faces -z, of radius 1.
local function face()
    local function line(arc) return shapes.tube { path = curves.upright(arc, -0.2), radius = 0.04, sides = 4 } end
    return {
        lathe { turn = alongZ, paint = "Sun", profile = { { 1, 0 }, { 0.95, 0.13 }, { 0.8, 0.19 }, { 0, 0.2 } } },
        { paint = "#7a2c08", line(curves.arc(0, -0.1, 1, 0.85, 115, 245, 8)),
            mirror { line(curves.arc(0.35, 0.2, 0.36, 0.3, -80, 80, 5)),
                fill { outline = curves.circle(0.14, 10), at = { 0.6, -0.08, -0.2 }, paint = "#ff7d4a" } } },
    }
end

local function dial()
    return {
        extrude { outline = curves.circle(2.15, 36), depth = 0.16, bevel = 0.04, paint = "Frames" },
        extrude { outline = curves.circle(1.98, 36), depth = 0.2, paint = cream },
        list.times(12, function(hour)
            return { turn = { 0, 0, hour * 30 }, paint = "Frames",
                box { size = { hour % 3 == 0 and 0.2 or 0.09, 0.42, 0.04 }, at = { 0, 1.68, -0.11 } } }
        end),
        bulbs { light = "Dial", color = 2, path = curves.upright(curves.circle(2.07), -0.13), closed = true },
        { at = { 0, 0, -0.2 }, scale = 1.15, face() },
    }
end

-- Straight and wavy rays in turn, about z, from `inner` outwards.
local function corona(count, inner, length, light)
    local width = inner * math.pi / count * 1.15
    local wavy = { { -1, 0 }, { 1, 0 }, { 1, 0.25 }, { 0.3, 0.5 }, { 0.45, 0.68 }, { 0, 0.85 }, { -0.15, 0.66 },
        { -0.7, 0.5 }, { -0.55, 0.25 } }
    return list.times(count, function(i)
        local straight = i % 2 == 0
        local outline = list.map(straight and { { -1, 0 }, { 1, 0 }, { 0, 1 } } or wavy, function(p)
            return { p[1] * width, inner + p[2] * length }
        end)
        return { turn = { 0, 0, i * 360 / count },
            extrude { outline = outline, depth = straight and 0.14 or 0.08, paint = straight and "Rays" or "Sun" },
            straight and bulbs { light = light, spacing = 0.24,
                path = { { 0, inner + 0.2, -0.11 }, { 0, inner + length - 0.15, -0.11 } } } or {} }
    end)
end

local function arm()
    local foot = 2.3 - armLength
    local function width(y) return 0.72 - 0.3 * y / foot end
    return {
        lathe { turn = alongZ, paint = "Arm",
            profile = { { 0, -0.65 }, { 0.85, -0.65 }, { 0.95, -0.5 }, { 0.95, 0.5 }, { 0.85, 0.65 }, { 0, 0.65 } } },
        bothSides { at = { 0, 0, -0.82 }, gear(1.08, 24) },
        lathe { sides = 8, faceted = true, turn = { 0, 22.5, 0 }, paint = "Arm",
            profile = { { width(foot), foot }, { width(0), 0 } } },
        ring(4, {}, function(i)
            return bulbs { light = "Arm", color = i % 2 + 1, spacing = 0.22,
                path = { { 0, -1.2, width(-1.2) - 0.02 }, { 0, foot + 1.3, width(foot + 1.3) - 0.02 } } }
        end),
        list.map({ -2.6, -4.6, -6.6 }, function(y)
            return shapes.torus { radius = width(y), tubeRadius = 0.08, sides = 12, tubeSides = 4, at = { 0, y, 0 },
                paint = "brass" }
        end),
        lathe { sides = 16, paint = "Frames",
            profile = { { 0.6, foot - 0.2 }, { 0.95, foot }, { 0.95, foot + 0.3 }, { 0.4, foot + 0.6 } } },
        mirror(ornaments.drive({ 0.72, foot + 0.3, 0 }, nil, 0.7)),
    }
end

-- Four planets on brass spokes, geared to the disc.
local function orrery()
    return {
        shapes.torus { radius = 0.55, tubeRadius = 0.12, sides = 12, tubeSides = 5, paint = "brass" },
        shapes.torus { radius = 1.5, tubeRadius = 0.04, sides = 24, tubeSides = 4, paint = "brass" },
        bulbs { light = "Arm", path = curves.level(curves.circle(1.57)), closed = true, spacing = 0.4 },
        ring(4, {}, function(i)
            return { rod { from = { 0, 0, 0.55 }, to = { 0, 0, 1.5 }, radius = 0.04, paint = "brass" },
                shapes.sphere { radius = 0.2 + 0.04 * i, sides = 10, at = { 0, 0, 1.5 },
                    paint = list.cycle({ "#e8452c", "#dfe6f0", "#2f8fe8", "#f0a030" }, i) } }
        end),
    }
end

local function disc()
    return {
        lathe { sides = seatCount, paint = "Frames",
            profile = { { 0, -0.3 }, { 2.75, -0.3 }, { 2.85, -0.18 }, { 2.2, -0.17 }, { 2.2, 1.45 } } },
        shapes.striped { count = seatCount, paints = { "Sun", cream },
            profile = { { 2.55, 1.4 }, { 2.5, 1.6 }, { 1.6, 1.9 }, { 0.6, 2.12 } } },
        lathe { sides = seatCount, paint = "Sun", profile = { { 2.2, 1.3 }, { 2.55, 1.4 } } },
        bulbs { light = "Disc", color = 2, path = curves.level(curves.circle(2.56), 1.64), closed = true },
        bulbs { light = "Disc", color = 2, path = curves.level(curves.circle(2.78), -0.32), closed = true },
        -- The rays over the riders' heads, and the sun that the crowd sees from below.
        { at = { 0, 1.45, 0 }, turn = flat, corona(24, 2.45, 1.2, "Disc") },
        { at = { 0, -0.31, 0 }, turn = alongZ, corona(16, 1.3, 1.35, "Disc"), { scale = { 1.4, 1.4, 0.7 }, face() } },
        ring(3, { radius = 3.9, y = 0.9, from = 60 }, shapes.mount { kind = "lantern", range = 4.5 }),
    }
end

-- The hours, laid into the deck.
local function inlay()
    return {
        shapes.disc { radius = 5.5, sides = 48, at = { 0, 0.01, 0 }, paint = "Frames" },
        lathe { sides = 48, paint = cream, profile = { { 5.3, 0.02 }, { 4.4, 0.02 } } },
        fill { outline = curves.star(4.3, 12, 0.6), at = { 0, 0.02, 0 }, turn = flat, paint = "Sun" },
        shapes.disc { radius = 2.2, sides = 24, at = { 0, 0.03, 0 }, paint = "Legs" },
        ring(24, { radius = 4.85, y = 0.03 }, function(i)
            return shapes.plane { size = i % 2 == 1 and { 0.24, 0.7 } or { 0.1, 0.4 }, paint = "Frames" }
        end),
    }
end

-- One animated shaft works all the harnesses, which copy its turn.
local function addSeats(ride, discPart)
    local model = seats.harness({ 0, 0, 0 }, "Harnesses")
    local function pose(turn) return AnimationClip { tracks = { ["."] = { rotation = turn } } } end
    local function move(from, to) return { from = from, to = to, when = to, duration = 1.6 } end
    local shaft = ride:part { name = "Harness shaft", parent = discPart, turn = model.opensBy }
    shaft:add(Animator { graph = AnimationGraph { triggers = { "open", "close" }, start = "open",
        states = { open = pose(model.opensBy), close = pose { 0, 0, 0 } },
        transitions = { move("open", "close"), move("close", "open") } } })
    local restraint = { object = shaft, gondola = discPart,
        controller = shaft:add(AnimationRestraintController { openOnStart = false }) }
    table.insert(ride.restraints, restraint)

    local chair = ride:part { name = "Chair", parent = discPart, seats.bucket "Seats" }
    ride:part(list.merge(model, { name = "Harness", parent = chair, turn = model.opensBy }))
        :add(CopyTransformValuesFromOther { source = shaft, localPosition = false })
    ride:seat(chair, { restraint = restraint })
    ride:clone(chair, shapes.around(seatCount, { radius = seatRadius, from = 180 }))
end

local function build(ride)
    ride:paint("Legs", { Legs = teal })
    ride:paint("Dial", { Sun = gold, Rays = { orange, gold } })
    ride:paint("Arm", { Arm = { orange, gold } })
    ride:paint("Disc", { Seats = cream, Harnesses = orange })
    for _, name in ipairs { "Legs", "Dial", "Arm", "Disc" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 17.4, depth = 19.4, corner = 3, focus = 6.5, wallHeight = 5.8, booth = "front" }
    ride.height = 19

    local framePart = ride:part { name = "Frame", at = { 0, deck.height, 0 }, frame(), inlay(),
        { at = { 0, hubHeight, 0 }, bothSides { at = { 0, 0, -3.42 }, dial() },
            shapes.mount { kind = "lantern", at = { 0, 0, -6.5 }, range = 8 } } }
    -- People walk round the disc.
    framePart:add(NavSurface { shape = "Cylinder", size = { 5.2, 2, 5.2 }, center = { 0, 1, 0 }, walkable = false })
    local armPart = ride:part { name = "Arm", parent = framePart, at = { 0, hubHeight, 0 }, arm() }
    local discPart = ride:part { name = "Disc", parent = armPart, at = { 0, -armLength, 0 }, disc() }
    addSeats(ride, discPart)
    ride:addSign { parent = framePart, at = { 0, 7.1, onLeg(7.1)[3] - 0.62 }, scale = 0.85 }

    local function gearedToArm(name, at, ratio, model)
        ride:part { name = name, parent = framePart, at = vector.add(at, { 0, hubHeight, 0 }), model }
            :add(ApplyRotationWithRatio { source = armPart, inputAxis = 2, outputAxis = { 0, 0, 1 }, ratio = ratio })
    end
    gearedToArm("Corona", { 0, 0, 0 }, -1, bothSides { at = { 0, 0, -3.18 }, corona(20, 1.9, 2, "Dial"),
        extrude { outline = curves.circle(1.95, 20), depth = 0.06, paint = "Sun" } })
    for i, x in ipairs { -1.3, 1.3 } do
        gearedToArm("Pinion " .. i, { x, 0.45, 0 }, -3, bothSides { at = { 0, 0, -0.82 }, gear(0.42, 8) })
    end

    local pendulum = SinMotorRideElement { axisToRotateAround = { 0, 0, 1 }, maxAngle = 108, speed = 0.85 }
    local swing = ride:control(armPart, pendulum, { id = "arm", type = "ARM", kind = "motor", seconds = 6 })
    local spin = ride:motor(discPart, { id = "disc", type = "GONDOLA", signed = true, rpm = 14, seconds = 4,
        parkSpeed = 2 })
    ride:part { name = "Orrery", parent = armPart, at = { 0, 3.9 - armLength, 0 }, orrery() }
        :add(MotorRideElement {}, MotorRideElementTransmissionRatio { copyFrom = spin.element, transmissionRatio = -2 })
    ride.program = FBRideAutomatic { armEngineInput = swing.input, gondolaEngineInput = spin.input }
end

return {
    id = "sundial", name = "Sundial", added = 20261226, theme = "sunrise", palette = { teal, midnight, gold },
    bulbs = { "#ffe2a0", "#30f0d8" }, lockedTogether = true, visitors = { dangling = true, minHeight = 1.4 },
    build = build,
}
