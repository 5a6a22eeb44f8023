-- Sixteen sleighs that race over two snowy hills round a fir tree, and swing out as they go.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local box, bulbs, extrude, lathe, loft = shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe, shapes.loft
local mirror, ring, rod, tube = shapes.mirror, shapes.ring, shapes.rod, shapes.tube
local cos, polar = vector.cos, vector.polar

local ice, midnight, red, gold, snow = "#4aa8ee", "#1a2f7a", "#d81f32", "#ffcf4d", "#f2f8ff"
local armCount, rpm, hubHeight = 16, 10.5, 3.2
local step = 360 / armCount
-- Radii; and how far the sleighs' floors and the snow lie below the ends of the arms.
local armLength, railRadius, roofRadius, fenceRadius, sleighDrop, snowDrop = 5.95, 4.2, 4.75, 8.25, 1.85, 2.3
local seatAt = { 0, 0.36 - sleighDrop, -0.28 }

-- Of the snow over the deck, so many degrees round from the back: a hill on each side, and a valley in front.
local function hill(angle) return 0.02 + 0.55 * (1 - cos(2 * angle)) + 0.5 * (1 + cos(angle)) end
local function pitch(angle) return -math.deg(math.asin((hill(angle) + snowDrop - hubHeight) / armLength)) end
local function underArm(angle, radius) return hubHeight - radius * vector.tan(pitch(angle)) - 0.14 end

local function lap(radius, height)
    return list.times(48, function(i) return polar(radius, i * 7.5, height(i * 7.5)) end)
end

-- Faces both ways along z.
local function snowflake(at, radius, paint)
    return extrude { outline = curves.star(radius, 6, 0.34), depth = 0.04, at = at, paint = paint }
end

local function fir(at, height, sides)
    return { at = at, scale = height, list.times(4, function(i)
        local radius, foot = 0.4 - 0.075 * i, 0.21 * i - 0.15
        return {
            lathe { sides = sides, faceted = true, paint = "Firs",
                profile = { { 0, foot + 0.03 }, { radius, foot }, { radius * 0.72, foot + 0.09 } } },
            lathe { sides = sides, faceted = true, paint = snow,
                profile = { { radius * 0.76, foot + 0.085 }, { radius * 0.6, foot + 0.14 } } },
            lathe { sides = sides, faceted = true, paint = "Firs",
                profile = { { radius * 0.6, foot + 0.135 }, { 0, foot + 0.32 } } },
        }
    end), shapes.cylinder { radius = 0.04, height = 0.2, sides = 6, at = { 0, 0.03, 0 }, paint = "#6b4226" } }
end

-- Faces +z.
local function snowman()
    local function ball(y, radius) return shapes.sphere { radius = radius, sides = 10, at = { 0, y, 0 } } end
    return {
        paint = snow, ball(0.36, 0.42), ball(0.92, 0.31), ball(1.36, 0.22),
        shapes.torus { radius = 0.19, tubeRadius = 0.06, sides = 8, tubeSides = 4, at = { 0, 1.18, 0 },
            paint = "Sleighs" },
        lathe { sides = 8, paint = "rubber", profile = { { 0.28, 1.52 }, { 0.16, 1.55 }, { 0.17, 1.8 }, { 0, 1.8 } } },
        shapes.cylinder { radius = 0.05, topRadius = 0, height = 0.28, sides = 5, at = { 0, 1.36, 0.33 },
            turn = { 90, 0, 0 }, paint = "#ff7a18" },
        mirror { box { size = { 0.05, 0.05, 0.05 }, at = { 0.08, 1.44, 0.18 }, paint = "rubber" },
            rod { from = { 0.25, 1, 0 }, to = { 0.65, 1.35, 0.05 }, radius = 0.025, sides = 4, paint = "#6b4226" } },
    }
end

local function hills()
    local function rail(angle) return underArm(angle, railRadius) - 0.33 end
    local function ground() return 0.005 end
    local piste = loft { closed = true, crease = 50, paint = snow,
        rows = { lap(railRadius, hill), lap(7, hill), lap(fenceRadius + 0.1, hill) } }
    local bank = loft { closed = true, rows = { lap(fenceRadius + 0.1, hill), lap(9.2, ground) }, paint = "Ice" }
    local fence = list.times(39, function(i) return polar(fenceRadius, (i - 20) * 7.5, hill((i - 20) * 7.5)) end)
    return {
        piste, bank, shapes.footing("deck", { piste, bank }),
        list.map({ 5.5, 6.4 }, function(radius)
            local function track(angle) return hill(angle) + 0.015 end
            return loft { closed = true, rows = { lap(radius - 0.07, track), lap(radius + 0.07, track) },
                paint = "#a9d6f7" }
        end),
        loft { closed = true, rows = { lap(railRadius, rail), lap(railRadius, hill) }, paint = "Ice" },
        loft { closed = true, rows = { lap(0.5, function() return 2.5 end), lap(railRadius, rail) }, paint = "Frames" },
        tube { path = lap(railRadius, rail), closed = true, radius = 0.07, sides = 4, paint = "chrome" },
        bulbs { light = "Hills", path = lap(railRadius + 0.08, function(angle) return rail(angle) - 0.2 end),
            closed = true },
        ring(armCount, { radius = railRadius + 0.03 }, function(i)
            local at = { 0, hill((i - 1) * step) + 0.95, 0 }
            return i % 2 == 0 and snowflake(at, 0.5, snow) or ornaments.medallion { radius = 0.5, at = at,
                turn = { 0, 180, 0 }, picture = "Decoration" .. i % 3 + 1 }
        end),
        shapes.footing("blocked", shapes.cylinder { radius = railRadius + 0.1, height = 8, sides = 16 }),
        list.map(fence, function(at, i)
            return rod { from = at, to = vector.add(at, { 0, 0.95, 0 }), radius = 0.045, sides = 4,
                paint = i % 2 == 0 and "Sleighs" or "white" }
        end),
        list.map({ 0.5, 0.95 }, function(y)
            return tube { path = fence, at = { 0, y, 0 }, radius = 0.035, sides = 4, paint = "white" }
        end),
        bulbs { light = "Hills", color = 2, path = fence, at = { 0, 1.03, 0 }, spacing = 0.36 },
        shapes.footing("blocked", shapes.beam { path = fence, size = { 0.1, 1.8 } }),
        mirror { fir(polar(9.25, 114), 2.9, 7), fir(polar(9.2, 66, 0.3), 3.4, 7), fir(polar(9.2, 25, 0.3), 3.2, 7) },
    }
end

local function tree()
    local height = 6.2
    return {
        lathe { sides = 24, paint = snow, profile = { { 0.9, -0.1 }, { 2.5, 0.55 }, { 2.55, 0.7 }, { 0, 0.8 } } },
        bulbs { light = "Tree", color = 2, path = curves.level(curves.circle(2.58), 0.62), closed = true },
        fir({ 0, 1.2, 0 }, height, 12),
        shapes.cylinder { radius = 0.26, height = 0.8, sides = 8, at = { 0, 1, 0 }, paint = "#6b4226" },
        list.times(4, function(i)
            local radius, foot = (0.4 - 0.075 * i) * height, 1.2 + (0.21 * i - 0.15) * height
            return {
                bulbs { light = "Tree", path = curves.level(curves.circle(radius), foot), closed = true,
                    spacing = 0.24 },
                bulbs { light = "Tree", color = 2, path = curves.level(curves.circle(radius * 0.57), foot + 0.95),
                    closed = true },
                ring(8 - i, { radius = radius * 0.92, y = foot - 0.16, from = 20 * i },
                    shapes.sphere { radius = 0.16, sides = 6, paint = i % 2 == 0 and "Runners" or "Sleighs" }),
            }
        end),
        ring(4, { radius = 2.2, y = 0.68 }, { scale = 0.62, snowman() }),
        shapes.star { radius = 0.7, at = { 0, height + 1.6, 0 }, paint = "Runners" },
        bulbs { light = "Tree", points = curves.upright(curves.circle(0.72, 5)), at = { 0, height + 1.6, 0 },
            radius = 0.08 },
    }
end

local function arm()
    return {
        shapes.beam { path = { { 0, 0, 0.7 }, { 0, 0, armLength + 0.1 } }, size = { 0.2, 0.24 }, paint = "Sleighs" },
        shapes.cylinder { radius = 0.17, height = 0.14, sides = 8, at = { 0, -0.2, railRadius }, turn = { 90, 0, 0 },
            paint = "rubber" },
        bulbs { light = "Sleighs", path = { { 0, 0.17, 2.4 }, { 0, 0.17, armLength } }, spacing = 0.28 },
        { at = { 0, 0.42, armLength }, snowflake(nil, 0.38, "Runners"),
            bulbs { light = "Sleighs", color = 2, points = { { 0, 0, 0.06 } }, radius = 0.07 } },
    }
end

-- Hinged along its arm, which lies on -x, it reaches along +z to the next one.
local function roofPanel()
    local function gore(from, paint)
        return lathe { from = from, to = from + step / 2, sides = 1, paint = paint,
            profile = { { 0.9, 0 }, { roofRadius, -0.02 }, { roofRadius, 0.08 }, { 0.9, 0.08 } } }
    end
    return { at = { -roofRadius, 0, 0 }, gore(90 - step, snow), gore(90 - step / 2, "Roofs"),
        list.times(6, function(i)
            local length = 0.22 + i * 7 % 3 * 0.11
            return shapes.cylinder { radius = 0, topRadius = 0.09, height = length, sides = 4, paint = snow,
                at = polar(roofRadius - 0.06, 90 - i * step / 7, -length / 2) }
        end) }
end

-- Hangs from its origin and runs along +z.
local function sleigh()
    local side = { { -0.55, 0 }, { 0.5, 0 }, { 0.72, 0.2 }, { 0.78, 0.55 }, { 0.66, 0.72 }, { 0.52, 0.62 },
        { 0.42, 0.3 }, { 0.12, 0.24 }, { -0.05, 0.5 }, { -0.35, 0.66 }, { -0.5, 1.05 }, { -0.76, 1.14 }, { -0.7, 0.4 } }
    local function along(x, outline) return list.map(outline, function(p) return { x, p[2], p[1] } end) end
    local function wall(outline)
        return shapes.sweep { path = along(0, outline), section = curves.rounded(0.05, 1.14, 0.01, 1),
            up = { 1, 0, 0 } }
    end
    local runner = { { -0.75, -0.17 }, { 0.55, -0.17 }, { 0.8, -0.04 }, { 0.87, 0.2 }, { 0.78, 0.3 } }
    return {
        rod { from = { 0, 0, -0.45 }, to = { 0, 0, 0.16 }, radius = 0.08, paint = "chrome" },
        { at = { 0, -sleighDrop, 0 }, paint = "Sleighs",
            wall { side[12], side[13], side[1], side[2], side[3], side[4], side[5] },
            box { size = { 1.1, 0.26, 0.5 }, at = { 0, 0.15, -0.26 }, paint = "upholstery" },
            snowflake({ 0, 0.42, 0.8 }, 0.22, snow),
            snowflake({ 0, 0.75, -0.78 }, 0.28, snow),
            mirror {
                extrude { outline = side, depth = 0.05, at = { 0.58, 0, 0 }, turn = { 0, -90, 0 } },
                tube { path = along(0.59, table.move(side, 4, 12, 1, {})), radius = 0.035, sides = 3,
                    paint = "Runners" },
                tube { path = along(0.5, runner), radius = 0.035, sides = 4, paint = "Runners" },
                tube { path = along(0.5, { { -0.55, -0.17 }, { -0.35, 0 }, { 0.25, 0 }, { 0.45, -0.17 } }),
                    radius = 0.025, sides = 3, paint = "Runners" },
                tube { path = { { 0.55, 0.9, -0.66 }, { 0.5, 1.55, -0.6 }, { 0, sleighDrop, -0.4 } }, radius = 0.04,
                    sides = 4, paint = "Runners" },
                { at = { 0.61, 0.32, -0.36 }, turn = { 0, 90, 0 }, snowflake(nil, 0.22, snow) },
                bulbs { light = "Sleighs", color = 2, channel = 1, points = { { 0.42, 0.5, 0.82 } }, radius = 0.07 },
            } },
        mirror { at = vector.add(seatAt, { seats.pitch / 2 - 0.02, 0, 0 }), seats.padded() },
    }
end

-- One lap, which takes the arm round and over the hills.
local function addTrack(armPart, drive)
    local animator = armPart:add(Animator { graph = AnimationGraph { start = "Lap", states = {
        Lap = AnimationClip { loop = true, tracks = {
            Swivel = { rotation = { { 0, { 0, 0, 0 } }, { 1, { 0, 360, 0 }, "Linear" } } },
            Beam = { rotation = list.times(49, function(i)
                return { (i - 1) / 48, { pitch((i - 1) * 7.5), 0, 0 } }
            end) },
        } },
    } } })
    armPart:add(PushCurrentValueFromOtherElement { sourceRideElement = drive.element },
        AnimationRideElement { animator = animator, stateName = "Lap", loop = true, clipLength = armCount,
            baseOffset = armCount / 2, playBackSpeed = rpm / 60 })
end

local function addSleigh(ride, beamPart)
    -- The pivot looks back at the next sleigh, and so tips with the slope.
    local pivot = ride:part { name = "Pivot", parent = beamPart, at = { 0, -0.16, armLength },
        turn = { 0, -90 - step / 2, 0 } }
    pivot:add(TransformLookAtTransform {})
    local part = ride:part { name = "Sleigh", parent = pivot, turn = { 0, 180 + step / 2, 0 }, sleigh() }
    local bar = ride:restraint(part, seats.lapBar(seatAt, 1.04))
    for _, side in ipairs { -1, 1 } do
        ride:seat(part, { at = vector.add(seatAt, { side * (seats.pitch / 2 - 0.02), 0, 0 }), restraint = bar })
    end
    part:add(NavObstacle { shape = "Cylinder", center = { 0, -1.3, 0 }, radius = 0.7, blocksPaths = false },
        ObstaclePulser { diff = -0.25 })
    return ride:hang(part, { axis = { 0, 0, 1 }, mass = 260, damper = 260, at = { 0, 0.45 - sleighDrop, 0 },
        size = { 1.1, 0.9, 1.4 } })
end

local function build(ride)
    ride:paint("Hills", { Ice = { "#bfe6ff", "#2a7fd6" } })
    ride:paint("Tree", { Firs = "#12693f" })
    ride:paint("Sleighs", { Sleighs = red, Runners = gold })
    ride:light("Hills", { Hills = ride.design.bulbs })
    ride:light("Tree", { Tree = { ride.design.bulbs[1], "#ff4050" } })
    ride:light("Sleighs", { Sleighs = ride.design.bulbs })
    local deck = ride:stage { width = 19.6, depth = 19.6, corner = 5.4, height = 0.54, wallHeight = 6.2, focus = 3.5 }
    ride:addSign { at = { -7.1, 8.4, 7.1 }, turn = { 0, -32, 0 }, scale = 1.15, posts = 8.4 / 1.15 }

    local hillsPart = ride:part { name = "Hills", at = { 0, deck.height, 0 }, hills() }
    local middle = { 0, hubHeight, 0 }
    local hub = ride:part { name = "Hub", parent = hillsPart, at = middle,
        shapes.cylinder { radius = 1, height = 1, sides = armCount, at = { 0, -0.3, 0 }, paint = "Frames" } }
    local treePart = ride:part { name = "Tree", parent = hillsPart, at = { 0, hubHeight + 0.2, 0 }, tree() }
    local ringPart = ride:part { name = "Ring", parent = hillsPart }
    local armPart = ride:part { name = "Arm", parent = ringPart, at = middle }
    local beamPart = ride:part { name = "Beam", parent = ride:part { name = "Swivel", parent = armPart }, arm() }
    local hinge = addSleigh(ride, beamPart)
    local edge = ride:part { name = "Edge", parent = beamPart, at = { 0, 0.04, roofRadius }, turn = { 0, -90, 0 } }
    ride:part { name = "Roof", parent = edge, roofPanel() }
        :add(LockableTransformLookAtTransform { lockYRotation = true, lockZRotation = true })

    local drive = ride:motor(hub, { id = "ring", type = "MAIN_ENGINE", signed = true, rpm = rpm, seconds = 5,
        creep = 0.05 })
    local twirl = ride:motor(treePart, { id = "tree", type = "ROTOR", axis = { 0, -1, 0 }, rpm = 8, seconds = 3 })
    local brake = ride:brake(BrakeRideElement { dampingWhenBrakeOn = 9000 }, { hinges = { hinge }, standbyDamping = 8 })
    addTrack(armPart, drive)

    local obstacles = ringPart:add(DeactivateNashMeshObstaclesWhenConstraint {
        constraintThatShouldApplyToActivateObstacles = ride:negation(ride:notAtRest(drive)) })
    ringPart:add(Schlittenfahrt_ArmSpawn { firstArm = armPart, obstacleDeactivator = obstacles })
    ride:spawned(armPart, list.times(armCount, function(i)
        return { at = middle, turn = { pitch(i * step), i * step, 0 } }
    end))
    ride.program = BDRideAutomatic { mainEngineInput = drive.input, gondolaEngineInput = twirl.input,
        brakeInput = brake.input }
end

return {
    id = "snowrun", name = "Snow Run", added = 20261226, theme = "winter", palette = { ice, midnight, snow },
    bulbs = { "#fff0d0", "#7fd4ff" }, flames = false, build = build,
}
