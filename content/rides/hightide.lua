-- A lighthouse whose arm carries a spinning raft round and round, always level, with four rows of seats that rock free.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local pieces = require "kit.stage.pieces"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local beam, box, bulbs, extrude, lathe = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local mirror, ring, rod = shapes.mirror, shapes.ring, shapes.rod

local sea, deep, coral, sand = "#0aa6c9", "#0b3d78", "#f2452f", "#ffd873"
-- The arm turns `armDepth` behind the raft's middle, and holds it by a pin `pinDrop` under its floor.
local armLength, armDepth, pinDrop, raftRadius, rowRadius, axleHeight = 7, 4.3, 0.55, 3.7, 2.45, 1.22
local hubHeight, towerDepth, quay = armLength - pinDrop, 6.45, -raftRadius - 0.06
local alongZ, flat = { -90, 0, 0 }, { 90, 0, 0 }
local basinPlan = list.map(curves.rounded(12.4, 4.95 - quay, 1.2), function(p)
    return { p[1], p[2] + (4.95 + quay) / 2 }
end)

-- Faces -z.
local function lifebuoy(at, radius)
    local profile = curves.arc(radius, 0, radius * 0.6, radius * 0.6, 180, -180, 6)
    return { at = at, turn = flat, shapes.striped { count = 8, sides = 2, paints = { "Stripes", "white" },
        profile = profile } }
end

local function basin(depth)
    local ripple = list.times(25, function(i) return { (i - 13) * 0.46, 0.14, 0.16 * math.sin(i * 1.3) } end)
    local outer = list.map(basinPlan, function(p) return { p[1] * 1.02, p[2] * 1.02 } end)
    local posts = list.times(6, function(i) return { 0.1 + i * 1.35, 0, quay - 0.2 } end)
    return {
        { at = { 0, -depth, 0 },
            extrude { outline = outer, holes = { basinPlan }, depth = depth - 0.1, turn = flat,
                at = { 0, depth / 2 - 0.05, 0 }, paint = "Frames" },
            shapes.fill { outline = basinPlan, at = { 0, 0.12, 0 }, turn = flat, paint = "Waves" },
            list.times(7, function(i)
                return shapes.tube { path = ripple, radius = 0.04, sides = 3, at = { 0, 0, i * 1.1 - 4 } }
            end) },
        list.times(10, function(i)
            return box { size = { 11.5 + math.min(10 - i, 7) * 0.75, 0.02, 0.38 },
                at = { 0, 0.01, quay + 0.2 - i * 0.41 }, paint = i % 2 == 0 and "#c8955a" or "#b9834a" }
        end),
        mirror {
            list.map(posts, function(at, i)
                local rope = curves.smooth({ { 0, 0.9, 0 }, { 0.67, 0.55, 0 }, { 1.35, 0.9, 0 } }, 2)
                return { at = at,
                    shapes.cylinder { radius = 0.09, height = 1.05, sides = 8, at = { 0, 0.52, 0 }, paint = "Frames" },
                    bulbs { light = "Lighthouse", points = { { 0, 1.12, 0 } }, channel = i, radius = 0.08 },
                    i < #posts and shapes.tube { path = rope, radius = 0.03, sides = 4, paint = "canvas" } or {},
                    i % 2 == 1 and lifebuoy({ 0, 0.62, -0.17 }, 0.26) or {} }
            end),
            shapes.footing("blocked", box { size = { 7, 1, 0.1 }, at = { 4.9, 0.5, quay - 0.2 } }),
        },
    }
end

-- A breaker that curls towards +x, with its foot at the origin.
local function breaker(paint)
    local crest = curves.smooth({ { -0.6, 0.6, 0 }, { -0.3, 2.6, 0 }, { 0.8, 4.3, 0 }, { 2.6, 4.6, 0 }, { 3.7, 3.6, 0 },
        { 3.3, 2.7, 0 } }, 2)
    local hollow = curves.smooth({ { 2.9, 3.2, 0 }, { 2.1, 3.2, 0 }, { 1.7, 2.1, 0 }, { 2.4, 0.9, 0 },
        { 4.2, 0, 0 } }, 2)
    local outline = list.map(list.join({ { -0.6, 0 } }, crest, hollow), function(p) return { p[1], p[2] } end)
    return {
        extrude { outline = outline, depth = 0.22, paint = paint },
        list.map(curves.spread(crest, 0.5), function(at, i)
            return extrude { outline = curves.circle(0.14 + i * 0.016, 8), depth = 0.28 + i % 2 * 0.04, at = at }
        end),
        bulbs { light = "Lighthouse", color = 2, path = crest, at = { 0, 0, -0.2 }, spacing = 0.26 },
    }
end

local function lighthouse()
    local gallery = 11.4
    local function radiusAt(y) return 1.42 - 0.042 * y end
    return {
        list.times(6, function(i)
            local from, to = (i - 1) * gallery / 6, i * gallery / 6
            return {
                lathe { sides = 20, profile = { { radiusAt(from), from }, { radiusAt(to), to } },
                    paint = i % 2 == 1 and "Stripes" or "Lighthouse" },
                bulbs { light = "Lighthouse", path = curves.level(curves.circle(radiusAt(to) + 0.04), to - 0.2),
                    closed = true },
            }
        end),
        { at = { 0, gallery, 0 },
            lathe { sides = 16, paint = "Frames",
                profile = { { 0.9, -0.3 }, { 1.5, 0.1 }, { 1.5, 0.22 }, { 0, 0.22 } } },
            ring(16, { radius = 1.42 }, rod { from = { 0, 0.2, 0 }, to = { 0, 1, 0 }, radius = 0.025, sides = 4 }),
            shapes.torus { radius = 1.42, tubeRadius = 0.04, sides = 16, tubeSides = 4, at = { 0, 1, 0 } },
            bulbs { light = "Lighthouse", color = 2, path = curves.level(curves.circle(1.54), 0.16), closed = true },
            lathe { sides = 8, paint = "Lighthouse", profile = { { 0.85, 0.2 }, { 0.85, 0.8 }, { 0, 0.8 } } },
            ring(8, { radius = 0.82 }, rod { from = { 0, 0.8, 0 }, to = { 0, 2.1, 0 }, radius = 0.04, sides = 4 }),
            bulbs { light = "Lighthouse", points = { { 0, 1.45, 0 } }, radius = 0.42 },
            lathe { sides = 16, paint = "Stripes",
                profile = { { 0, 2.1 }, { 1.15, 2.1 }, { 0.95, 2.3 }, { 0.6, 2.75 }, { 0, 3 } } } },
        lathe { at = { 0, hubHeight, 0 }, turn = alongZ, sides = 16, paint = "Frames",
            profile = { { 0, -1.4 }, { 0.8, -1.4 }, { 0.9, -1.2 }, { 0.9, 1.4 }, { 0.6, 1.5 }, { 0.6, 1.9 } } },
        mirror {
            { at = { 1.5, 0, -0.35 }, scale = { 1.15, 1.2, 1 }, breaker "Waves" },
            { at = { 3.6, 0, -1.05 }, scale = 0.62, breaker "Arm" },
            { at = { 0.8, 0, -1.3 }, scale = { 0.48, 0.48, 0.5 }, breaker "Arm" },
            ornaments.drive({ 0.85, hubHeight, 0 }, { 0, 0, -90 }, 1.1),
            shapes.lattice { from = { 3.4, 0, 0.6 }, to = { 0.7, hubHeight - 0.6, 0.4 }, size = 0.5 },
        },
        shapes.footing("blocked", box { size = { 12, 5, 2.6 }, at = { 0, 2.5, 0 } }),
    }
end

-- The hub is a ship's wheel, and the moon is the counterweight.
local function arm()
    local plan = { { -0.45, -armLength }, { -0.75, 0 }, { -0.4, 2.6 }, { 0.4, 2.6 }, { 0.75, 0 }, { 0.45, -armLength } }
    local crescent = list.join(curves.arc(0, 0, 2.7, 2.7, 60, 300, 14), curves.arc(0, 0.5, 2.2, 2.1, 270, 90, 10))
    return {
        extrude { outline = plan, depth = 0.6, bevel = 0.06, paint = "Arm" },
        list.times(4, function(i) return lifebuoy({ 0, -1.6 - i * 1.05, -0.3 }, 0.24) end),
        mirror { bulbs { light = "Arm", path = { { 0.6, -1.6, -0.33 }, { 0.38, 0.7 - armLength, -0.33 } },
            spacing = 0.22 } },
        extrude { outline = curves.circle(0.52, 16), depth = 0.7, at = { 0, -armLength, 0 }, paint = "Frames" },
        { at = { 0, 0, -0.42 }, turn = alongZ, paint = "#a8622d",
            shapes.torus { radius = 1.3, tubeRadius = 0.13, sides = 24, tubeSides = 6 },
            ring(8, {}, lathe { turn = flat, sides = 6,
                profile = { { 0.1, 0.3 }, { 0.06, 1.5 }, { 0.12, 1.78 }, { 0, 1.92 } } }),
            lathe { sides = 16, paint = "brass", profile = { { 0.5, -0.1 }, { 0.5, 0.1 }, { 0, 0.25 } } },
            bulbs { light = "Arm", color = 2, path = curves.level(curves.circle(1.3), 0.15), closed = true,
                spacing = 0.24 } },
        { at = { 0, 3.6, 0 },
            extrude { outline = crescent, depth = 0.7, paint = "Moon" },
            bulbs { light = "Arm", path = curves.upright(curves.arc(0, 0, 2.45, 2.45, 75, 285, 14), -0.38),
                spacing = 0.22 },
            shapes.star { radius = 0.55, at = { 0, -0.05, 0 }, paint = "brass" } },
    }
end

local function bracket()
    return {
        beam { path = { { 0, 0, -0.3 }, { 0, -0.1, -armDepth } }, size = { 0.7, 0.5 }, paint = "Frames" },
        shapes.cylinder { radius = 0.8, height = 0.5, sides = 16, at = { 0, -0.08, -armDepth }, paint = "Frames" },
    }
end

local function raft()
    local fork = rowRadius - 0.86
    local function hoop(radius, y) return curves.level(curves.circle(radius, 32), y) end
    local function dressing(x, z) return { { 0, 4.5, 0 }, { x * 0.4, 3.2, z * 0.4 }, { x, 2.3, z } } end
    return {
        shapes.striped { count = 16, sides = 2, paints = { "Stripes", "white" }, profile = { { 3.3, -0.2 },
            { raftRadius - 0.06, -0.2 }, { raftRadius, -0.08 }, { raftRadius - 0.06, 0.02 }, { 3.3, 0.02 } } },
        shapes.striped { count = 16, sides = 2, paints = { "Arm", "Moon" },
            profile = { { 0.6, -0.4 }, { 3.3, -0.2 } } },
        shapes.disc { radius = 3.32, sides = 32, paint = "#c8955a" },
        shapes.fill { outline = curves.star(3.2, 8, 0.36), at = { 0, 0.01, 0 }, turn = flat, paint = "Arm" },
        bulbs { light = "Raft", path = hoop(raftRadius - 0.06, -0.24), closed = true },
        ring(16, { from = 180 / 16 },
            bulbs { light = "Raft", color = 2, path = { { 0, -0.36, 1.9 }, { 0, -0.26, 3.2 } }, spacing = 0.32 }),
        lathe { sides = 10, paint = "Lighthouse",
            profile = { { 0.5, 0 }, { 0.42, 0.5 }, { 0.14, 0.7 }, { 0.08, 4.6 } } },
        ornaments.pennant({ 0, 4.4, 0 }, 0.9, "Stripes"),
        shapes.mount { kind = "lantern", at = { 0, 3.2, 0 }, range = 7 },
        ring(4, { from = 45 }, {
            mirror {
                shapes.tube { radius = 0.06, sides = 6, paint = "Frames", path = { { 1.45, 0, rowRadius + 0.45 },
                    { 1.45, axleHeight, rowRadius }, { 1.45, 0, rowRadius - 0.45 } } },
                shapes.sphere { radius = 0.15, sides = 8, at = { 1.45, axleHeight, rowRadius }, paint = "brass" },
            },
            rod { from = { fork, 0, fork }, to = { fork, 2.3, fork }, radius = 0.04 },
            shapes.tube { path = dressing(fork, fork), radius = 0.015, sides = 3 },
            bulbs { light = "Raft", path = dressing(fork, fork), spacing = 0.24 },
            { turn = { 0, -45, 0 },
                extrude { outline = { { 0.16, 4.1 }, { 0.16, 2.1 }, { 1.7, 2.25 }, { 0.75, 3 } }, depth = 0.02,
                    paint = "canvas" } },
        }),
        shapes.footing("podium", shapes.cylinder { radius = 0.1 - quay, height = 0.1, sides = 32,
            at = { 0, -0.05, 0 } }),
        shapes.footing("blocked", shapes.cylinder { radius = 0.5, height = 2, sides = 8, at = { 0, 1, 0 } }),
    }
end

local function seatAt(i) return { (i - 2.5) * seats.pitch, -0.45, 0.1 } end

local function row()
    local shell = list.times(7, function(i)
        return extrude { outline = { { 0, 0 }, { 0.17, 0.8 }, { 0, 0.92 }, { -0.17, 0.8 } },
            depth = 0.05 + i % 2 * 0.04, turn = { 0, 0, (i - 4) * 22 }, paint = i % 2 == 0 and "white" or "Moon" }
    end)
    return {
        list.times(4, function(i)
            return { at = seatAt(i), seats.bucket "Seats", seats.harnessRails() }
        end),
        box { size = { 2.44, 1, 0.12 }, bevel = 0.05, at = { 0, -0.08, -0.36 }, paint = "Arm" },
        { at = { 0, -0.4, -0.44 }, shell },
        mirror {
            rod { from = { 1.2, 0, 0 }, to = { 1.45, 0, 0 }, radius = 0.07, sides = 8, paint = "chrome" },
            { at = { 1.24, -0.1, -0.05 }, turn = { 0, -90, 0 }, lifebuoy(nil, 0.3),
                extrude { outline = curves.circle(0.3, 10), depth = 0.06, paint = "Arm" } },
        },
    }
end

local function build(ride)
    ride:paint("Lighthouse", { Lighthouse = "#fff8ec", Stripes = coral, Waves = { deep, "#2fd6e8" } })
    ride:paint("Arm", { Arm = "#1273d4", Moon = sand })
    ride:paint("Raft", { Seats = coral, Harnesses = sand })
    for _, name in ipairs { "Lighthouse", "Arm", "Raft" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 17, depth = 16, corner = 2.8, height = 1.26, opening = basinPlan, focus = 6.5 }
    ride:addSign { at = { -5.3, 9.3, 8.1 }, scale = 1.1, posts = 9.3 / 1.1 }

    ride:part { name = "Basin", at = { 0, deck.height, 0 }, basin(deck.height) }
    local tower = ride:part { name = "Lighthouse", at = { 0, deck.height, towerDepth }, lighthouse() }
    ride:slot { group = "Ornaments", name = "Roof figures", parent = tower, at = { 0, 14.35, 0 },
        pieces = pieces.roofFigures() }
    local armPart = ride:part { name = "Arm", parent = tower, at = { 0, hubHeight, armDepth - towerDepth }, arm() }
    local bracketPart = ride:part { name = "Bracket", parent = armPart, at = { 0, -armLength, 0 }, bracket() }
    bracketPart:add(CopyTransformValuesFromOther { source = tower, takeGlobalValues = true, localPosition = false })
    local raftPart = ride:part { name = "Raft", parent = bracketPart, at = { 0, pinDrop, -armDepth }, raft() }
    local rowPart = ride:part { name = "Row", parent = raftPart, row() }

    for i = 1, 4 do
        local harness = seats.slidingHarness(seatAt(i), "Harnesses", 0.62)
        ride:seat(rowPart, { at = seatAt(i), restraint = ride:restraint(rowPart, harness) })
    end
    local axle = ride:hang(rowPart, { axis = { 1, 0, 0 }, mass = 520, damper = 70, at = { 0, -0.2, 0 },
        size = { 2.4, 1.1, 0.8 } })
    rowPart:add(HingeJointAngleInBoundsConstraint { hingeToCheck = axle.joint, allowedDeviation = 10,
        angularVelocityAllowed = 0.2, description = "seats_have_to_hang_level" })
    local rocking = ride:any {}
    ride:clone(rowPart, shapes.around(4, { radius = rowRadius, y = axleHeight, from = 135 }))
        :add(HingeJointAngleInBoundsConstraintFiller { compositeToFill = rocking })
    ride:refuseOpening(rocking)

    local swing = ride:motor(armPart, { id = "arm", type = "ARM", signed = true, axis = { 0, 0, 1 }, rpm = 10,
        seconds = 3, parkSpeed = 3, panel = { UsesPanelJoystick = true } })
    local spin = ride:motor(raftPart, { id = "raft", type = "GONDOLA", signed = true, rpm = 15, seconds = 3,
        parkSpeed = 2 })
    local brake = ride:brake(BrakeRideElement { dampingWhenBrakeOn = 2500 }, { hinges = { axle } })
    ride.program = HIRideAutomatic { armEngineInput = swing.input, platteEngineInput = spin.input,
        breakInput = brake.input }
end

return {
    id = "hightide", name = "High Tide", added = 20261226, theme = "seaside", palette = { sea, deep, sand },
    bulbs = { "#fff0c8", "#35e0ff" }, flames = false, visitors = { dangling = true, minHeight = 1.4 }, build = build,
}
