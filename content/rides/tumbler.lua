-- An acrobat's seesaw on a turning column: a starry ball at one end, and at the other a jester's crown, under whose rim
-- pairs of seats turn somersaults.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local pieces = require "kit.stage.pieces"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local beam, box, bulbs, extrude, lathe = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local mirror, ring, rod = shapes.mirror, shapes.ring, shapes.rod

local purple, plum, gold, lime = "#8a24c9", "#35104f", "#ffc62e", "#6fd41c"
-- The column, the seesaw and the crown are drawn at 1 : `size` of the machine, whose seats are of real size.
local size = 1.1
local hingeHeight, reach, tail, ballRadius = 5.8, 5.15, 3.7, 1.15
local pairCount, crownAxles, axleHeight = 7, 2.5, 1.42
local axleRadius = crownAxles * size
local function scaled(point) return vector.scale(point, size) end
local flat, sideways = { 90, 0, 0 }, { 0, -90, 0 }

-- A circus ring, painted on the deck.
local function arena()
    return {
        shapes.striped { count = 28, sides = 2, paints = { "Floor", "Floor rays" },
            profile = { { 8.5, 0.01 }, { 0, 0.01 } } },
        shapes.striped { count = 56, paints = { "Trim", "Tower" }, profile = { { 9, 0.015 }, { 8.5, 0.015 } } },
        shapes.fill { outline = curves.star(3.6, 14, 0.62), at = { 0, 0.02, 0 }, turn = flat, paint = "Trim" },
        ring(14, { radius = 7.3, y = 0.02 }, shapes.fill { outline = curves.star(0.55), turn = flat, paint = "white" }),
        lathe { sides = 24, paint = "iron", profile = { { 1.55, 0 }, { 1.5, 0.12 }, { 0, 0.12 } } },
        shapes.footing("blocked", shapes.cylinder { radius = 0.75, height = 4, sides = 8, at = { 0, 2, 0 } }),
    }
end

-- The seats pass close by on the side of -z, so all that is bulky lies towards +z.
local function column()
    local cheek = list.join({ { -0.45, 3.9 } }, curves.arc(0, hingeHeight, 1.5, 1.5, -110, 110, 8), { { 0.45, 3.9 } })
    return {
        lathe { sides = 20, paint = "Trim", profile = { { 1.3, 0.12 }, { 1.25, 0.24 }, { 0.7, 0.36 } } },
        shapes.striped { count = 12, sides = 2, paints = { "Tower", "white" },
            profile = { { 0.66, 0.3 }, { 0.56, 3.8 } } },
        lathe { sides = 20, paint = "Trim", profile = { { 0.56, 3.65 }, { 0.8, 3.9 }, { 0.8, 4.1 }, { 0, 4.15 } } },
        list.times(2, function(strand)
            return bulbs { light = "Tower", color = strand, points = list.times(44, function(i)
                return vector.polar(0.7 - i * 0.0023, i * 18 + strand * 180, 0.4 + i * 0.073)
            end) }
        end),
        box { size = { 2.3, 0.45, 0.8 }, bevel = 0.08, at = { 0, 0.5, 0.85 }, paint = "iron" },
        mirror {
            { at = { 0.56, 0, 0 }, turn = sideways,
                extrude { outline = cheek, depth = 0.2, bevel = 0.04, paint = "Tower" },
                ornaments.medallion { radius = 0.5, picture = "Decoration1", at = { 0, hingeHeight, -0.11 } },
                bulbs { light = "Tower", path = curves.upright(cheek, -0.13), spacing = 0.22 } },
        },
    }
end

local function ball()
    local profile = list.map(curves.arc(0, 0, 2 * ballRadius, 2 * ballRadius, 180, 0, 10), function(p)
        return { math.max(p[1], 0), p[2] }
    end)
    return {
        at = { 0, 0, tail }, turn = { 0, 0, 90 },
        shapes.striped { count = 8, sides = 3, paints = { "Crown", "Trim" }, profile = profile },
        bulbs { light = "Boom", color = 2, path = curves.level(curves.circle(ballRadius + 0.03)), closed = true,
            spacing = 0.22 },
        list.map({ -1, 1 }, function(side)
            return shapes.star { radius = 0.5, at = { 0, side * ballRadius, 0 }, turn = flat, paint = "white" }
        end),
    }
end

local function seesaw()
    local outline = { { tail, 0.25 }, { 0, 0.7 }, { -reach, 0.3 }, { -reach, -0.35 }, { 0, -0.5 }, { tail, -0.25 } }
    local diamond = { { 0, 0.27 }, { 0.36, 0 }, { 0, -0.27 }, { -0.36, 0 } }
    return {
        extrude { outline = outline, depth = 0.8, bevel = 0.06, turn = sideways, paint = "Boom" },
        mirror {
            { at = { 0.41, 0, 0 }, turn = sideways,
                list.map({ -4.1, -3.35, -2.6, -1.85, -1.1, 1.9 }, function(z, i)
                    return extrude { outline = diamond, depth = 0.04, at = { z, 0, 0 },
                        paint = i % 2 == 0 and "Trim" or "Tower" }
                end),
                bulbs { light = "Boom", path = { { -4.3, 0.36, 0 }, { 0, 0.72, 0 }, { 2.6, 0.4, 0 } }, spacing = 0.22 },
                bulbs { light = "Boom", path = { { -4.3, -0.38, 0 }, { -0.8, -0.5, 0 } }, spacing = 0.22 } },
            rod { from = { 0, 0, 1.3 }, to = { 0.95, 0, 1.3 }, radius = 0.1, paint = "chrome" },
        },
        -- A kingpost with stays stiffens the long arm.
        shapes.lattice { from = { 0, 0.6, 0 }, to = { 0, 2.7, 0 }, size = 0.5, topSize = 0.2 },
        list.map({ { 0, 0.6, -reach }, { 0, 1, tail - 0.4 } }, function(foot)
            return {
                rod { from = { 0, 2.7, 0 }, to = foot, radius = 0.04, paint = "chrome" },
                bulbs { light = "Boom", color = 2, path = { { 0, 2.7, 0 }, foot }, at = { 0, 0.08, 0 },
                    spacing = 0.26 },
            }
        end),
        ball(),
        { at = { 0, -1.05, -reach },
            shapes.striped { count = 12, sides = 2, paints = { "Tower", "Trim" },
                profile = { { 0, 0 }, { 0.7, 0 }, { 0.9, 0.2 }, { 0.9, 1.45 }, { 0, 1.7 } } },
            bulbs { light = "Boom", path = curves.level(curves.circle(0.94), 0.3), closed = true, spacing = 0.24 } },
    }
end

-- One horn of the jester's crown, with its bell.
local function horn(paint)
    local path = curves.smooth({ { 0, -1.15, 2.2 }, { 0, -0.2, 2.3 }, { 0, 0.5, 2.85 }, { 0, 0.3, 3.45 } }, 2)
    return {
        shapes.sweep { section = curves.ellipse(1.9, 0.6, 10), path = path, up = { 0, 0, -1 }, endScale = 0.06,
            paint = paint },
        shapes.sphere { radius = 0.2, sides = 8, at = { 0, 0.14, 3.52 }, paint = "brass" },
        bulbs { light = "Crown", color = 2, spacing = 0.2,
            path = { { 0, -0.9, 2.55 }, { 0, -0.25, 2.62 }, { 0, 0.22, 2.95 }, { 0, 0.25, 3.3 } } },
    }
end

-- Its origin is the eccentric's pin, `drop` above the axles.
local function crown(drop)
    local half = 180 / pairCount
    local fork = crownAxles / vector.cos(half)
    return {
        lathe { sides = 28, paint = "Tower", profile = { { 0, -1.7 }, { 0.6, -1.5 }, { 2.6, -1.5 }, { 2.6, -1.05 },
            { 1.7, -0.5 }, { 0.5, -0.05 }, { 0, -0.05 } } },
        lathe { sides = 28, paint = "Trim", profile = { { 2.55, -1.56 }, { 2.86, -1.56 }, { 2.92, -1.3 },
            { 2.86, -1.04 },
            { 2.55, -1.04 } } },
        list.map({ -1.52, -1.08 }, function(y)
            return bulbs { light = "Crown", path = curves.level(curves.circle(2.92, 28), y), closed = true,
                spacing = 0.26 }
        end),
        ring(28, { radius = 2.92, y = -1.3 }, function(i)
            return shapes.star { radius = 0.2, tips = 2, waist = 0.8, paint = i % 2 == 0 and "Crown" or "Tower" }
        end),
        ring(8, {}, function(i) return horn(i % 2 == 0 and "Crown" or "Boom") end),
        shapes.fill { outline = curves.star(2.4, 7, 0.5), at = { 0, -1.51, 0 }, turn = { -90, 0, 0 }, paint = "Trim" },
        shapes.mount { kind = "lantern", at = { 0, -2.3, 0 }, range = 6 },
        ring(pairCount, { from = 180 + half }, {
            beam { path = { { 0, -1.5, fork - 0.2 }, { 0, -drop, fork } }, size = { 0.24, 0.3 }, up = { 0, 0, 1 },
                paint = "white" },
            shapes.sphere { radius = 0.24, sides = 10, at = { 0, -drop, fork }, paint = "brass" },
            bulbs { light = "Crown", color = 2, path = { { 0, -1.65, fork }, { 0, 0.25 - drop, fork + 0.16 } },
                spacing = 0.2 },
        }),
    }
end

local function seatAt(i) return { (i - 1.5) * seats.pitch, -0.4, 0.1 } end

local function pair()
    return {
        list.times(2, function(i) return { at = seatAt(i), seats.bucket "Seats" } end),
        box { size = { 1.24, 1.05, 0.12 }, bevel = 0.05, at = { 0, -0.02, -0.35 }, paint = "white" },
        ornaments.medallion { radius = 0.36, picture = "Decoration2", at = { 0, 0, -0.42 } },
        mirror {
            rod { from = { 0.6, 0, 0 }, to = { axleRadius * vector.tan(180 / pairCount), 0, 0 }, radius = 0.08,
                sides = 8,
                paint = "chrome" },
            { at = { 0.64, -0.08, -0.08 }, turn = sideways,
                extrude { outline = curves.circle(0.38, 14), depth = 0.07, paint = "white" },
                shapes.star { radius = 0.34, depth = 0.2, paint = "Seats" } },
        },
    }
end

local function build(ride)
    ride:paint("Floor", { Floor = plum, ["Floor rays"] = "#5c1a8c" })
    ride:paint("Boom", { Tower = purple, Boom = { "#2fae3a", lime } })
    ride:paint("Crown", { Crown = "#f02d7d", Seats = lime, Harnesses = gold })
    for _, name in ipairs { "Boom", "Crown" } do ride:light(name, { [name] = ride.design.bulbs }) end
    ride:light("Boom", { Tower = ride.design.bulbs })
    local deck = ride:stage { width = 21.8, depth = 21.8, corner = 6.2, height = 0.72, focus = 5, wallHeight = 6 }
    ride:addSign { at = { 2.2, ride.wall.top + 5.6, deck.depth / 2 }, scale = 1.4,
        posts = (ride.wall.top + 5.6) / 1.4 }
    ride.height = 14.5 * size

    -- A little forward, where only railings stand, since the crown swings out furthest as the seesaw comes down.
    local base = ride:part { name = "Arena", at = { 0, deck.height, -0.5 }, turn = { 0, 62, 0 }, arena() }
    local rotorPart = ride:part { name = "Rotor", parent = base, { scale = size, column() } }
    local boomPart = ride:part { name = "Seesaw", parent = rotorPart, at = { 0, hingeHeight * size, 0 },
        { scale = size, seesaw() } }
    for _, x in ipairs { -0.95, 0.95 } do
        ride:ram { base = rotorPart, foot = scaled { x, 0.85, 0.9 }, load = boomPart, head = scaled { x, 0, 1.3 },
            length = 3.1 * size, radius = 0.14 * size, paint = "Crown" }
    end
    ride:slot { group = "Boom", name = "Mascot", pieces = pieces.toppers "Crown",
        parent = ride:part { name = "Kingpost", parent = boomPart, at = scaled { 0, 2.65, 0 }, turn = { 0, 90, 0 },
            scale = 1.4 * size } }
    local crank, pin = ride:eccentric { parent = boomPart, at = scaled { 0, -1.05, -reach }, throw = 0.6 * size,
        paint = "Crown", light = "Boom" }
    local bearing = ride:part { name = "Crown bearing", parent = boomPart, at = vector.add(crank.position, pin) }
    local drop = hingeHeight * size + bearing.position[2] - axleHeight
    local crownPart = ride:part { name = "Crown", parent = bearing, { scale = size, crown(drop / size) } }
    -- The crown has no motor: it is geared to the column, and so turns twice for each round of the seesaw.
    bearing:add(ExzentrerKranzTransform { armRotor = rotorPart, exzentrerMotor = crank, kranzRotator = crownPart,
        exzentrerTargetPosition = ride:part { name = "Pin", parent = crank, at = pin } })
    ride:obstacle(crownPart, 2.3 * size)

    local rotor = ride:motor(rotorPart, { id = "rotor", type = "MAIN_ENGINE", rpm = 9, seconds = 4, creep = 0.05 })
    local eccentric = ride:motor(crank, { id = "eccentric", type = "EXCENTRIC", rpm = 32, seconds = 3 })
    local lift = ride:boom(boomPart, { tilt = { 52, 0, 0 }, seconds = 5,
        slows = { { eccentric, 0 }, { rotor, 0.65 } } })

    local pairPart = ride:part { name = "Pair", parent = crownPart, pair() }
    for i = 1, 2 do
        local harness = ride:restraint(pairPart, seats.harness(seatAt(i), "Harnesses"))
        ride:seat(pairPart, { at = seatAt(i), restraint = harness })
    end
    -- Nearly balanced, so that the eccentric shakes it at its own rhythm and right over the top.
    local axle = ride:hang(pairPart, { axis = { 1, 0, 0 }, mass = 260, damper = 20, at = { 0, -0.08, 0 },
        size = { 1.2, 1.1, 0.8 } })
    axle.body.angularDrag = 0.25
    pairPart:add(ProgressiveDampingWhenElementStandby { hingeToControl = axle.joint, rideElement = rotor.element,
        maxDamping = 900, maxSpring = 2500, secondsUntilMax = 6 })
    ride:clone(pairPart, shapes.around(pairCount, { radius = axleRadius, y = -drop, from = 180 }))

    -- With a standby damper, even one that adds nothing, the released brake leaves the hinges to their own damping.
    local brake = ride:brake(LimitBrakeRideElement { dampingWhenBrakeOn = 3000, deactivateGravityWhenBreakOn = true },
        { hinges = { axle }, standbyDamping = 1 })
    ride:refuseOpening(ride:notLevel(brake, 20))
    ride.program = FFRideAutomatic { mainEngineInput = rotor.input, eccentricEngineInput = eccentric.input,
        eccentricCamInput = lift.input, eccentricCamElement = lift.element, breakElement = brake.input }
end

return {
    id = "tumbler", name = "Tumbler", added = 20261226, theme = "circus", palette = { purple, plum, gold },
    bulbs = { "#ffe6b0", "#ff4fb0" }, staffed = true, build = build,
    riderView = { look = { -8, -38, 0 } },
}
