-- Twelve long legs round a tuft of grass, which run in a circle and jump in patterns.
local curves = require "kit.curves"
local list = require "kit.list"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local bulbs, lathe, mirror, ring, rod, tube = shapes.bulbs, shapes.lathe, shapes.mirror, shapes.ring, shapes.rod,
    shapes.tube

local lime, forest, orange, yellow = "#4fae1c", "#14542f", "#ff7a18", "#ffe03a"
local legCount, hipRadius, hipHeight, highestJump = 12, 1.55, 1.75, 32
-- From a leg's hip: its knee, the middle of its seats, and the two ends of its air cylinder.
local knee, bench, ramFoot, ramHead = { 0, 1.55, 2.7 }, { 0, -1.08, 5.15 }, { 0, -1.3, 0.35 }, { 0, 0.45, 1.25 }
local flat = { 90, 0, 0 }

local function oval(at, scale, paint, turn)
    return shapes.sphere { radius = 1, sides = 12, at = at, scale = scale, turn = turn, paint = paint }
end

-- Swollen near its start like a drumstick.
local function thigh(from, to, girth, paint)
    local length = vector.distance(from, to)
    return { at = from, turn = vector.aim(from, to),
        lathe { turn = flat, scale = { 0.62 * girth, length, girth }, sides = 8, crease = 80, paint = paint,
            profile = { { 0, -0.04 }, { 0.55, 0.02 }, { 0.9, 0.16 }, { 1, 0.34 }, { 0.7, 0.66 }, { 0.36, 1 } } } }
end

local function lawn()
    local leaf = curves.ellipse(1.7, 4.6, 14)
    return {
        shapes.disc { radius = 8, sides = 48, at = { 0, 0.01, 0 }, paint = "Floor" },
        lathe { sides = 48, paint = "Knees", profile = { { 8.2, 0.015 }, { 7.95, 0.015 } } },
        ring(legCount, { radius = 5.3, y = 0.02, from = 15 }, {
            shapes.fill { outline = leaf, turn = flat, paint = "Grass" },
            shapes.plane { size = { 0.07, 4.2 }, at = { 0, 0.01, 0 }, paint = "Floor" },
        }),
        lathe { sides = 24, paint = "iron", profile = { { 2.5, 0 }, { 2.4, 0.2 }, { 0, 0.2 } } },
        shapes.footing("blocked", shapes.cylinder { radius = 2.6, height = 5, sides = 12 }),
    }
end

-- Rises from the origin and bends over towards +z.
local function blade(height, reach)
    local spine = list.times(7, function(i) return { 0, height * (i - 1) / 6, reach * ((i - 1) / 6) ^ 2.5 } end)
    local function rows(side)
        return list.map(spine, function(p, i)
            local half = side * 0.24 * (1 - ((i - 1) / 6) ^ 3)
            return { { -half, p[2], p[3] }, { 0, p[2], p[3] - 0.08 }, { half, p[2], p[3] } }
        end)
    end
    return { paint = "Grass", shapes.loft { rows = rows(1) }, shapes.loft { rows = rows(-1) },
        bulbs { light = "Grass", path = spine, at = { 0, 0, 0.03 }, spacing = 0.6, radius = 0.04 } }
end

local function hub()
    return {
        lathe { sides = 24, paint = "Knees", profile = { { 2.2, 0.2 }, { 2.25, 0.36 }, { 1.3, 0.45 } } },
        bulbs { light = "Grass", color = 2, path = curves.level(curves.circle(2.29), 0.3), closed = true },
        lathe { sides = legCount, faceted = true, from = 15, to = 375, paint = "Floor",
            profile = { { 1.35, 0.4 }, { 1.35, 2.2 }, { 0.5, 2.6 } } },
        ring(legCount, { radius = hipRadius - 0.1, y = hipHeight },
            shapes.box { size = { 0.5, 0.5, 0.4 }, bevel = 0.08, paint = "Knees" }),
        ring(8, { radius = 0.85, y = 2.3 }, blade(2.7, 0.75)),
        ring(8, { radius = 0.5, y = 2.5, from = 22.5 }, blade(2.2, 0.3)),
        shapes.cylinder { radius = 0.26, height = 2.6, sides = 10, at = { 0, 3.8, 0 }, paint = "Jumping legs" },
        shapes.mount { kind = "lantern", at = { 0, 6, 0 }, range = 8 },
    }
end

local function daisy()
    return {
        ring(14, { radius = 1.25 }, function(i)
            return { turn = { -8, 0, 10 },
                shapes.extrude { outline = curves.ellipse(0.56, 1.5, 10), depth = 0.06, turn = flat },
                bulbs { light = "Grass", color = 2, channel = i, points = { { 0, 0, 0.78 } }, radius = 0.07 } }
        end),
        oval({ 0, 0.02, 0 }, { 0.75, 0.24, 0.75 }, "Harnesses"),
    }
end

-- Faces -z, on a piston.
local function mascot()
    local feeler = curves.smooth({ { 0.15, 1.75, -1.3 }, { 0.3, 2.6, -1.4 }, { 0.8, 3, -1.9 }, { 1.1, 2.7, -2.3 } }, 2)
    local smile = list.map(curves.arc(0, 1.25, 0.5, 0.34, 110, 250, 6), function(p) return { p[1], p[2], -1.7 } end)
    return {
        paint = "Jumping legs",
        rod { from = { 0, -1.6, 0 }, to = { 0, 0.5, 0 }, radius = 0.13, sides = 8, paint = "chrome" },
        oval({ 0, 0.65, 0.7 }, { 0.48, 0.45, 1.5 }, "Harnesses", { 8, 0, 0 }),
        oval({ 0, 0.9, -0.5 }, { 0.56, 0.58, 0.75 }),
        oval({ 0, 1.35, -1.25 }, { 0.5, 0.62, 0.48 }),
        tube { path = smile, radius = 0.035, sides = 4, paint = "rubber" },
        mirror {
            oval({ 0.24, 1, 0.85 }, { 0.36, 0.2, 1.55 }, "Grass", { 4, 5, -28 }),
            oval({ 0.29, 1.66, -1.52 }, { 0.24, 0.29, 0.22 }, "white"),
            oval({ 0.31, 1.66, -1.69 }, { 0.11, 0.14, 0.08 }, "rubber"),
            tube { path = feeler, radius = 0.03, sides = 4, paint = "Floor" },
            bulbs { light = "Grass", color = 2, points = { feeler[#feeler] }, radius = 0.14 },
            thigh({ 0.5, 0.65, 0 }, { 0.95, 2.2, 1.3 }, 0.36),
            oval({ 0.95, 2.2, 1.3 }, 0.16, "Knees"),
            tube { path = { { 0.95, 2.2, 1.3 }, { 0.9, 0.2, 1.6 }, { 1, 0.12, 1.1 } }, radius = 0.07, sides = 5 },
            list.map({ -0.9, -0.45 }, function(z)
                return tube { radius = 0.06, sides = 5,
                    path = { { 0.4, 0.7, z }, { 0.85, 0.8, z - 0.15 }, { 0.8, 0.14, z - 0.25 }, { 1, 0.12, z - 0.4 } } }
            end),
        },
    }
end

local function seatAt(i) return vector.add(bench, { (i - 2) * seats.pitch, 0, 0 }) end

local function leg()
    local ankle = vector.add(bench, { 0, 0.3, -0.52 })
    local back = list.join({ { 0.95, -0.2 }, { -0.95, -0.2 } }, curves.arc(0, 0.75, 1.9, 1.1, -90, 90, 8))
    return {
        rod { from = { -0.3, 0, 0 }, to = { 0.3, 0, 0 }, radius = 0.12, paint = "chrome" },
        thigh({ 0, 0, 0 }, knee, 0.42, "Jumping legs"),
        shapes.sphere { radius = 0.25, sides = 8, at = knee, paint = "Knees" },
        shapes.beam { path = { knee, ankle }, size = { 0.2, 0.24 }, paint = "Jumping legs" },
        list.times(4, function(i)
            return shapes.cylinder { radius = 0.07, topRadius = 0, height = 0.3, sides = 4, turn = { 60, 0, 0 },
                at = vector.add(vector.lerp(knee, ankle, i * 0.15), { 0, 0.13, 0.2 }), paint = "Knees" }
        end),
        bulbs { light = "Jumping legs", spacing = 0.24,
            path = { { 0, 0.45, 0.1 }, { 0, 0.96, 0.72 }, { 0, 1.36, 1.65 }, { 0, 1.75, 2.5 } } },
        mirror(bulbs { light = "Jumping legs", color = 2, at = { 0.13, 0, 0 }, path = { knee, ankle }, spacing = 0.3 }),
        list.times(3, function(i) return { at = seatAt(i), seats.bucket "Seats" } end),
        { at = vector.add(bench, { 0, 0, -0.45 }),
            shapes.extrude { outline = back, depth = 0.1, paint = "Grass" },
            bulbs { light = "Jumping legs", path = curves.upright(curves.arc(0, 0.75, 1.95, 1.15, -90, 90, 8)),
                spacing = 0.26 } },
    }
end

-- The two halves keep pointing at each other. The barrel joins the hub once the leg has been copied.
local function addRam(ride, legPart, hubPart)
    local function half(name, from, to, radius, length, paint)
        return ride:part { name = name, parent = legPart, at = from, turn = vector.aim(from, to),
            rod { from = { 0, 0, -0.1 }, to = { 0, 0, length }, radius = radius, sides = 8, paint = paint } }
    end
    local barrel = half("Barrel", ramFoot, ramHead, 0.13, 1.35, "Knees")
    local piston = half("Piston", ramHead, ramFoot, 0.06, 1.5, "chrome")
    barrel:add(ReparentOnStart { TargetTransform = hubPart, WorldPositionStays = true })
    legPart:add(MovableHydraulik { outer = barrel, outerJoint = barrel, inner = piston, innerJoint = piston })
end

-- `heights` are evenly spread over one run; `delay` gives each leg, from 0, its share of a run.
local function pattern(pace, heights, delay)
    return PatternRideAnimationProgram {
        movementCurveSpeed = pace, movementCurveDampYFactor = 1, postWrapModeForMovementCurve = "Loop",
        keyframesForMovementCurve = list.map(heights,
            function(y, i) return { x = (i - 1) / (#heights - 1), y = y } end),
        keyFramesForDistributionCurve = list.times(legCount, function(i) return { x = i - 1, y = delay(i - 1) } end),
    }
end

local function patterns()
    local hop = { 0, 1, 0 }
    return {
        pattern(0.18, hop, function(i) return 2 * i / legCount end), -- two waves
        pattern(0.18, hop, function(i) return i % 2 / 2 end), -- every other leg
        pattern(0.16, hop, function() return 0 end), -- all together
        pattern(0.12, hop, function(i) return i / legCount end), -- a tilted wheel
        pattern(0.06, { 0, 0.5, 0.3, 0.8, 0.55, 1, 1, 0.1, 0 }, function(i) return i % 3 / 3 end), -- climb and drop
    }
end

local function build(ride)
    ride:paint("Grass", { Grass = { "#0c6a34", "#86cf2e" }, Floor = forest })
    ride:paint("Jumping legs", { ["Jumping legs"] = lime, Knees = orange, Seats = orange, Harnesses = yellow })
    for _, name in ipairs { "Grass", "Jumping legs" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 19, depth = 19, corner = 5.2, height = 0.72, focus = 3.5 }
    ride:addSign { at = { -6.9, 7.9, 6.9 }, turn = { 0, -32, 0 }, scale = 1.15, posts = 7.9 / 1.15 }

    local lawnPart = ride:part { name = "Lawn", at = { 0, deck.height, 0 }, lawn() }
    local hubPart = ride:part { name = "Hub", parent = lawnPart, hub() }
    local daisyPart = ride:part { name = "Daisy", parent = hubPart, at = { 0, 5.15, 0 }, daisy() }
    local mascotPart = ride:part { name = "Mascot", parent = lawnPart, at = { 0, 5.4, 0 }, turn = { 0, -50, 0 },
        scale = 1.25, mascot() }
    local legPart = ride:part { name = "Leg", parent = hubPart, leg() }
    addRam(ride, legPart, hubPart)
    for i = 1, 3 do
        local harness = ride:restraint(legPart, seats.harness(seatAt(i), "Harnesses"))
        ride:seat(legPart, { at = seatAt(i), restraint = harness })
    end
    ride:obstacle(ride:part { name = "Bench", parent = legPart, at = vector.add(bench, { 0, 0, -0.3 }) }, 0.6)
    local hip = ride:hang(legPart, { axis = { -1, 0, 0 }, mass = 420, damper = 200, at = bench,
        size = { 1.8, 1, 0.8 } })
    hip.joint.useLimits, hip.joint.limits = true, { min = 0, max = 1 }

    local turn = ride:motor(hubPart, { id = "hub", type = "MAIN_ENGINE", signed = true, rpm = 10, seconds = 4,
        creep = 0.05, parking = PushValuesToZeroOnParking {} })
    -- The mascot rises with the height of the jumps, and the daisy whirls with their pace.
    local height = ride:lift(mascotPart, { id = "height", type = "JUMP_HEIGHT", travel = { 0, 1.2, 0 }, seconds = 2,
        panel = {} })
    local pace = ride:motor(daisyPart, { id = "pace", type = "JUMP_SPEED", axis = { 0, -1, 0 }, rpm = 30,
        seconds = 1.5 })
    local selector = ride:part { name = "Patterns" }
    local jumps = JumperArmRideElement { jumpHeightElement = height.element, jumpSpeedElement = pace.element,
        maxRotation = highestJump, speed = 2.2,
        programs = list.map(patterns(), function(p) return selector:add(p) end) }
    ride:control(selector, jumps, { id = "pattern", type = "PROGRAM", maxValue = #jumps.programs - 1, seconds = 0.1 })

    -- Without pace the legs would stay where they are, so it lasts until they have landed.
    local landed = selector:add(AllDampenedHingesInitialValue { allowedDeviation = 1.5 })
    pace:limit { min = 0.4, when = ride:negation(landed, "legs_have_to_land") }
    ride:clone(legPart, shapes.around(legCount, { radius = hipRadius, y = hipHeight, from = 180 })):add(
        JumperArmClonesAssigner { armController = jumps },
        AssignClonedHingesToHingeListModifier { listModifierTargets = { selector } })

    ride.program = WFRideAutomatic { mainEngineInput = turn.input, Hub = height.input, eccentricCamInput = pace.input }
    ride.programParks = false
end

return {
    id = "grasshopper", name = "Grasshopper", added = 20261226, theme = "meadow", palette = { orange, forest, yellow },
    bulbs = { "#fff2b8", "#ff8a2a" }, staffed = true, flames = false, build = build,
}
