-- A giant hammer between two trestles. Its motor is too weak to lift it, so it has to be swung up and over the top,
-- with a gondola that rocks freely at the end of its shaft.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local box, bulbs, extrude, lathe = shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local bothSides, mirror, rod = shapes.bothSides, shapes.mirror, shapes.rod

local orange, slate, yellow, ice = "#f2600c", "#232a3d", "#ffd21f", "#8fe3ff"
local hubHeight, armLength, headHeight, stride = 9.5, 8.45, 5.6, 6.4
-- From the middle to either side of the fork, and to either trestle.
local forkZ, trestleZ = 2.35, 3.6
local alongZ, flat = { -90, 0, 0 }, { 90, 0, 0 }

local boltOutline = { { -0.06, 0.5 }, { 0.24, 0.5 }, { 0.07, 0.12 }, { 0.24, 0.12 }, { -0.2, -0.5 }, { -0.05, -0.04 },
    { -0.22, -0.04 } }

local function bolt(at, height, turn, depth)
    return extrude { outline = boltOutline, depth = (depth or 0.1) / height, at = at, turn = turn, scale = height,
        paint = "Bolts" }
end

local function trestle()
    local leg = { { stride - 0.5, 0 }, { stride + 0.5, 0 }, { 0.95, hubHeight }, { -0.55, hubHeight } }
    local function edge(offset, z) return { { stride - 0.3 + offset, 0.5, z }, { 0.9 + offset, 8.4, z } } end
    local lean = math.deg(math.atan(stride - 0.2, hubHeight))
    return {
        at = { 0, 0, -trestleZ },
        mirror {
            extrude { outline = leg, depth = 0.7, bevel = 0.07, paint = "Tower" },
            list.map({ -0.38, 0.38 }, function(z)
                return { bulbs { light = "Tower", path = edge(-0.38, z), spacing = 0.34 },
                    bulbs { light = "Tower", color = 2, path = edge(0.4, z), spacing = 0.34 } }
            end),
            list.times(5, function(i)
                return bolt(vector.lerp({ stride, 0, 0 }, { 0.2, hubHeight, 0 }, i * 0.14), 1.05, { 0, 0, lean }, 0.78)
            end),
            box { size = { 1.9, 0.4, 1.2 }, bevel = 0.08, at = { stride, 0.2, 0 }, paint = "Frames" },
            ornaments.drive({ 0.55, hubHeight + 0.75, 0 }, { 0, 0, -35 }, 1),
            shapes.footing("blocked", box { size = { 2.2, 2, 1.2 }, at = { stride - 0.3, 1, 0 } }),
        },
        shapes.lattice { from = { -3.1, 4.6, 0 }, to = { 3.1, 4.6, 0 }, size = 0.55 },
        lathe { at = { 0, hubHeight, 0 }, turn = alongZ, paint = "Frames",
            profile = { { 0, -0.5 }, { 1.1, -0.5 }, { 1.1, 0.45 }, { 0.4, 0.5 }, { 0.4, 0.8 } } },
    }
end

local function flywheel()
    return {
        extrude { outline = curves.star(2.55, 36, 0.92), holes = { curves.circle(1.95, 36) }, depth = 0.2,
            paint = "Frames" },
        extrude { outline = curves.circle(2.25, 36), holes = { curves.circle(1.9, 36) }, depth = 0.28, paint = "Arm" },
        bulbs { light = "Flywheel", path = curves.upright(curves.circle(2.08), -0.17), closed = true, spacing = 0.24 },
        list.times(8, function(i) return { turn = { 0, 0, 45 * i }, bolt({ 0, 1.2, 0 }, 1.65, { 0, 0, 200 }) } end),
        shapes.sphere { radius = 0.62, scale = { 1, 1, 0.55 }, paint = "chrome" },
        bulbs { light = "Flywheel", color = 2, points = curves.upright(curves.circle(0.68, 16), -0.12) },
    }
end

local function head()
    local face = { { -2.7, -1.35 }, { -1.3, -1 }, { 1.3, -1 }, { 2.7, -1.35 }, { 3, -1.05 }, { 3, 1.05 }, { 2.7, 1.35 },
        { 1.3, 1 }, { -1.3, 1 }, { -2.7, 1.35 }, { -3, 1.05 }, { -3, -1.05 } }
    local front = -forkZ - 0.45
    return {
        at = { 0, headHeight, 0 },
        extrude { outline = face, depth = -2 * front, bevel = 0.1, paint = "Hammer" },
        box { size = { 1.9, 2.2, -2 * front - 0.3 }, bevel = 0.06, paint = "Arm" },
        bolt(nil, 3.6, flat, 2.3),
        bothSides {
            extrude { outline = face, scale = { 0.86, 0.72, 1 }, depth = 0.06, at = { 0, 0, front }, paint = "Frames" },
            bulbs { light = "Arm", scale = { 0.92, 0.84, 1 }, path = curves.upright(face, front - 0.04), closed = true,
                spacing = 0.27 },
            ornaments.medallion { radius = 0.62, picture = "Decoration1", at = { 0, 0, front - 0.04 } },
            mirror(bolt({ 1.6, 0, front - 0.03 }, 1.8, { 0, 0, 105 })),
        },
        mirror {
            box { size = { 0.2, 1.7, 4.8 }, bevel = 0.08, at = { 3, 0, 0 }, paint = "Frames" },
            bolt({ 3.1, 0, 0 }, 3.4, { 0, 90, 105 }),
            bulbs { light = "Arm", color = 2, at = { 3.04, 0, 0 }, turn = { 0, 90, 0 }, closed = true,
                path = curves.upright(curves.rounded(5.1, 1.9, 0.2)) },
        },
    }
end

local function arm()
    local shaft = { { -0.45, -armLength }, { 0.45, -armLength }, { 0.75, 0 }, { 0.6, headHeight }, { -0.6, headHeight },
        { -0.75, 0 } }
    local function boss(y, radius)
        return shapes.cylinder { radius = radius, height = 0.56, at = { 0, y, 0 }, turn = flat, paint = "Frames" }
    end
    return {
        head(),
        shapes.cylinder { radius = 0.38, height = 2 * trestleZ, turn = flat, paint = "chrome" },
        bothSides {
            at = { 0, 0, -forkZ },
            extrude { outline = shaft, depth = 0.45, bevel = 0.06, paint = "Arm" },
            boss(0, 1), boss(-armLength, 0.62),
            shapes.star { radius = 0.56, tips = 8, at = { 0, -armLength, -0.28 }, paint = "Bolts" },
            list.times(4, function(i) return bolt({ 0, -1 - 1.55 * i, -0.22 }, 1.3) end),
            mirror {
                bulbs { light = "Arm", path = { { 0.62, -1.1, -0.25 }, { 0.38, 0.7 - armLength, -0.25 } } },
                bulbs { light = "Arm", path = { { 0.6, 1.1, -0.25 }, { 0.5, headHeight - 1.1, -0.25 } } },
                bulbs { light = "Arm", color = 2, path = { { 0.74, -1.1, 0 }, { 0.5, 0.7 - armLength, 0 } } },
            },
        },
        list.times(3, function(i)
            local y = 1 - 2 * i
            return bothSides {
                rod { from = { 0, y, -forkZ }, to = { 0, y - 1.6, forkZ }, radius = 0.07, paint = "white" } }
        end),
    }
end

local function gondola()
    local shield = { { -0.75, 0.75 }, { 0, 1 }, { 0.75, 0.75 }, { 1.15, 0 }, { 0.9, -0.65 }, { 0, -0.9 },
        { -0.9, -0.65 }, { -1.15, 0 } }
    return {
        box { size = { 0.3, 1.3, 3.7 }, bevel = 0.06, at = { 0, 0.05, 0 }, paint = "Frames" },
        box { size = { 1.1, 0.16, 3.7 }, at = { 0, -0.66, 0 }, paint = "Frames" },
        shapes.cylinder { radius = 0.18, height = 2 * forkZ, turn = flat, paint = "chrome" },
        bothSides {
            extrude { outline = shield, depth = 0.12, bevel = 0.04, at = { 0, 0, -1.86 }, paint = "Hammer" },
            bulbs { light = "Gondola", scale = { 0.9, 0.9, 1 }, path = curves.upright(shield, -1.95), closed = true,
                spacing = 0.22 },
        },
        bulbs { light = "Gondola", color = 2, path = { { 0, 0.74, -1.7 }, { 0, 0.74, 1.7 } }, spacing = 0.22 },
        shapes.mount { kind = "lantern", at = { 0, 1.5, 0 }, range = 5 },
    }
end

local function slidingHarness(at, paint) return seats.slidingHarness(at, paint, 0.75) end

local function rails()
    return list.times(3, function(i) return { at = { (i - 2) * seats.pitch, 0, 0 }, seats.harnessRails() } end)
end

local function blast(opening)
    return list.map({ "Bolts", "Panels" }, function(paint, i)
        local outline = list.map(curves.star(1 - 0.06 * i, 18, 0.74), function(p) return { p[1] * 9.6, p[2] * 7 } end)
        return shapes.fill { outline = outline, holes = { opening }, at = { 0, 0.012 * i, 0 }, turn = flat,
            paint = paint }
    end)
end

local function build(ride)
    ride:paint("Tower", { Tower = { "#2d3468", "#6a4fc0" }, Bolts = yellow })
    ride:paint("Arm", { Arm = { "#d81e1e", "#ff8a14" }, Hammer = "#b9c8de" })
    ride:paint("Gondola", { Seats = orange, Harnesses = yellow })
    ride:light("Tower", { Tower = ride.design.bulbs, Flywheel = ride.design.bulbs })
    for _, name in ipairs { "Arm", "Gondola" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 19, depth = 15, corner = 3, height = 1.2, focus = 8, wallHeight = 5.6,
        opening = curves.rounded(8.4, 5.6, 0.6), booth = "front" }
    ride.height = deck.height + hubHeight + armLength + 3

    local podiumPart = ride:addPodium { paint = "Frames",
        mirror { at = { 2.7, -0.04, 0 }, turn = flat, bolt(nil, 4) } }
    ride:part { name = "Blast", at = { 0, deck.height + 0.01, 0 }, blast(deck.opening) }
    local frame = ride:part { name = "Trestles", at = { 0, deck.height, 0 }, bothSides(trestle()) }
    ride:addSign { parent = frame, at = { 0, 6.3, -trestleZ - 0.55 }, scale = 0.9 }
    local armPart = ride:part { name = "Arm", parent = frame, at = { 0, hubHeight, 0 }, arm() }
    local gondolaPart = ride:part { name = "Gondola", parent = armPart, at = { 0, -armLength, 0 }, gondola() }
    ride:benches { parent = gondolaPart, count = 3, paint = "Seats", harness = "Harnesses",
        newHarness = slidingHarness, rails(),
        frames = list.times(4, function(i)
            local side = i <= 2 and -1 or 1
            return { at = { side * 0.52, -0.45, (i % 2 - 0.5) * 3 * seats.pitch }, turn = { 0, side * 90, 0 } }
        end) }

    -- With its gondola the hammer takes about 8 s for a swing, and the motor can hold it at about 20 degrees.
    local hub = ride:hang(armPart, { axis = { 0, 0, 1 }, mass = 9000, damper = 1500, at = { 0, 0.1, 0 },
        size = { 3, 12, 5 } })
    local axle = ride:hang(gondolaPart, { axis = { 0, 0, 1 }, mass = 1800, damper = 700, at = { 0, -0.3, 0 },
        size = { 1.9, 1.3, 3.6 } })
    local swing = ride:physicalMotor(hub, { id = "arm", type = "ARM", signed = true, rpm = 16, seconds = 0.6,
        torque = 42000, parkSpeed = 2, panel = { UsesPanelJoystick = true } })
    armPart:add(CalculateActualRotationSpeed { axis = "z" })

    -- The flywheel turns as the motor would like to, whatever the hammer does.
    local wheel = ride:part { name = "Flywheel", parent = frame, at = { 0, hubHeight, -trestleZ - 0.85 }, flywheel() }
    ride:hang(wheel, { axis = { 0, 0, 1 }, mass = 2000, damper = 0, size = { 4, 4, 0.2 } }).joint.useMotor = true
    wheel:add(CopyHingeJointMotor { jointToCopy = hub.joint })

    local brake = ride:brake(CurrentPositionLimitBrakeRideElement { dampingWhenBrakeOn = 9000 }, { hinges = { axle } })
    local floor = ride:podium(podiumPart, { drop = 0.85, seconds = 3, clears = { swing } })
    ride:settleBeforeBoarding { brake = brake, podium = floor, motors = { swing }, hinge = axle }
    ride.program = CSRideAutomatic { armEngineInput = swing.input, podiumInput = floor.input, breakInput = brake.input }
end

return {
    id = "overthrow", name = "Overthrow", added = 20261226, theme = "storm", palette = { orange, slate, yellow },
    bulbs = { "#ffe9b0", ice }, staffed = true, build = build,
}
