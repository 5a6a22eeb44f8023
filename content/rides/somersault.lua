-- A long gondola between two arms that turn each on its own. When they part it stands askew, and the right arm bends
-- its elbow to keep hold.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local box, bulbs, extrude, lathe = shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local mirror = shapes.mirror

local red, plum, gold, teal = "#dc2436", "#3a1030", "#ffc531", "#12b3b0"
local hubHeight, armLength, upperArm = 6.9, 5.4, 1.8
-- From the middle to the gondola's ball joints, to the arms and to the towers.
local jointX, armX, towerX = 5, 6, 7.5
local archSpring, archRise = hubHeight + 5.2, 3.7
local flat = { 90, 0, 0 }

local function tower()
    local tent = { { 1.25, 0 }, { 0.75, 0.45 }, { 0.4, 1.1 } }
    return {
        at = { towerX, 0, 0 },
        shapes.striped { count = 12, paints = { "Tower", "white" }, profile = { { 0.95, 1 }, { 0.7, hubHeight } } },
        lathe { sides = 12, paint = "Frames", profile = { { 1.1, 0 }, { 1.1, 0.9 }, { 0.9, 1.15 } } },
        box { size = { 1.9, 2.1, 2.1 }, bevel = 0.25, at = { 0, hubHeight, 0 }, paint = "Arch" },
        shapes.cylinder { radius = 0.45, height = 1, at = { -1, hubHeight, 0 }, turn = { 0, 0, 90 }, paint = "chrome" },
        { at = { 0, hubHeight + 1.02, 0 }, scale = { 0.78, 1, 0.85 },
            shapes.striped { count = 12, paints = { "Tower", "white" }, profile = tent } },
        list.map({ 0, 90, 180 }, function(turn, i)
            return { at = { 0, hubHeight, 0 }, turn = { 0, -turn, 0 },
                { at = { 0, 0, i == 2 and -0.96 or -1.06 },
                    ornaments.medallion { radius = 0.6, picture = "Decoration" .. i },
                    bulbs { light = "Tower", points = curves.upright(curves.circle(0.76, 18), -0.03) } } }
        end),
        list.times(2, function(strand)
            return bulbs { light = "Tower", color = strand, spacing = 0.3, path = list.times(25, function(i)
                return vector.polar(1 - i * 0.0085, 30 * i + 180 * strand, 1.1 + i * 0.185)
            end) }
        end),
        list.map({ -1, 1 }, function(side)
            return {
                shapes.lattice { from = { 0.2, 0.1, side * 3.4 }, to = { 0.2, hubHeight - 1, side * 0.5 }, size = 0.5 },
                box { size = { 0.9, 0.3, 1 }, bevel = 0.05, at = { 0.2, 0.15, side * 3.4 }, paint = "Frames" },
            }
        end),
        shapes.footing("blocked", box { size = { 1.8, hubHeight + 1, 7.6 }, at = { 0, hubHeight / 2 + 0.5, 0 } }),
    }
end

-- A hoop from tower to tower, outside all that turns.
local function arch()
    local function bow(grow)
        local x = towerX + grow
        local top = curves.arc(0, archSpring, 2 * x, 2 * (archRise + grow), -90, 90, 24)
        return list.join({ { -x, hubHeight + 1.5 } }, top, { { x, hubHeight + 1.5 } })
    end
    local inner = bow(-0.4)
    return {
        extrude { outline = list.join(bow(0.4), list.times(#inner, function(i) return inner[#inner + 1 - i] end)),
            depth = 0.4, bevel = 0.05, paint = "Arch" },
        list.map({ -0.23, 0.23 }, function(z)
            return {
                bulbs { light = "Arch", path = curves.upright(bow(0.3), z), spacing = 0.32 },
                bulbs { light = "Arch", color = 2, path = curves.upright(bow(-0.3), z), spacing = 0.32 },
            }
        end),
        list.map(curves.spread(curves.upright(bow(0)), 1.1), function(at)
            return shapes.star { radius = 0.3, depth = 0.9, at = at, paint = "white" }
        end),
        mirror(list.times(5, function(i)
            local angle = 16 + 13 * i
            return {
                at = { (towerX + 0.3) * vector.sin(angle), archSpring + (archRise + 0.3) * vector.cos(angle), 0 },
                turn = { 0, 0, -math.deg(math.atan(0.53 * vector.tan(angle))) },
                extrude { outline = { { -0.45, 0 }, { 0.45, 0 }, { 0, 1.15 } }, depth = 0.12,
                    paint = i % 2 == 0 and "Trim" or "Tower" },
                shapes.sphere { radius = 0.17, sides = 8, at = { 0, 1.2, 0 }, paint = "white" },
            }
        end)),
    }
end

-- The parts of an arm turn about z, with the gondola towards +z.
local function limb(from, to)
    local function strip(x, z) return { { x, from - 0.5, z }, { x, to + 0.5, z } } end
    return {
        box { size = { 0.95, from - to, 0.6 }, bevel = 0.08, at = { 0, (from + to) / 2, 0 }, paint = "Arms" },
        mirror {
            box { size = { 0.06, from - to - 0.6, 0.26 }, at = { 0.47, (from + to) / 2, 0 }, paint = "Trim" },
            bulbs { light = "Arms", path = strip(0.53, 0), spacing = 0.22 },
            bulbs { light = "Arms", color = 2, path = strip(0.28, 0.33), spacing = 0.25 },
        },
    }
end

local function disc(y, radius, paint)
    return {
        at = { 0, y, 0 },
        extrude { outline = curves.circle(radius), depth = 0.7, bevel = 0.08, paint = paint },
        extrude { outline = curves.star(radius * 0.8, 8, 0.55), depth = 0.78, paint = "Trim" },
    }
end

local function shoulder()
    return {
        disc(0, 0.95, "Tower"), limb(3.6, 0), disc(4, 1.45, "Tower"),
        bulbs { light = "Arms", points = curves.upright(curves.circle(1.5, 32)), at = { 0, 4, 0 } },
        bulbs { light = "Arms", color = 2, points = curves.upright(curves.circle(1.28, 28), 0.38), at = { 0, 4, 0 } },
    }
end

local function wrist(y)
    local reach = armX - jointX
    return {
        disc(y, 0.62, "Tower"),
        shapes.cylinder { radius = 0.34, topRadius = 0.17, height = reach, at = { 0, y, reach / 2 }, turn = flat,
            paint = "iron" },
        shapes.sphere { radius = 0.34, sides = 12, at = { 0, y, reach }, paint = "chrome" },
    }
end

-- It turns about x, and its riders face +z.
local function gondola()
    local length = 12 * seats.pitch + 0.2
    local cheek = { { -1.1, 0.85 }, { -0.55, 0.9 }, { 0.3, 0.35 }, { 0.85, -0.5 }, { 0.85, -1.1 }, { 0, -1.2 },
        { -1.1, -0.6 } }
    local function along(y, z) return { { 0.15 - length / 2, y, z }, { length / 2 - 0.15, y, z } } end
    return {
        box { size = { length, 1.3, 0.14 }, bevel = 0.04, at = { 0, 0.15, -1.05 }, paint = "Gondola" },
        box { size = { length, 0.12, 1.1 }, at = { 0, -0.5, -0.6 }, paint = "Frames" },
        box { size = { length, 0.6, 0.12 }, at = { 0, -0.8, -0.3 }, paint = "Frames" },
        box { size = { length, 0.12, 1.1 }, bevel = 0.04, at = { 0, -1.12, 0.2 }, paint = "Gondola" },
        list.times(6, function(i)
            return shapes.star { radius = 0.42, at = { (i - 3.5) * 1.15, 0.15, -1.12 }, paint = "Trim" }
        end),
        bulbs { light = "Gondola", path = along(0.84, -1.05), spacing = 0.24 },
        bulbs { light = "Gondola", color = 2, path = along(-0.4, -1.15), spacing = 0.24 },
        bulbs { light = "Gondola", color = 2, path = along(-1.21, 0.3), spacing = 0.24 },
        mirror {
            { at = { length / 2, 0, 0 }, turn = { 0, -90, 0 },
                extrude { outline = cheek, depth = 0.16, bevel = 0.05, paint = "Gondola" },
                bulbs { light = "Gondola", scale = 1.03, path = curves.upright(cheek), closed = true } },
            lathe { at = { length / 2, 0, 0 }, turn = { 0, 0, -90 }, sides = 12, paint = "Trim",
                profile = { { 0.5, 0.08 }, { 0.24, 0.5 }, { 0.17, jointX - length / 2 } } },
        },
        shapes.mount { kind = "lantern", at = { 0, 1, 1.6 }, range = 6 },
    }
end

local function ring(opening)
    local layers = { { curves.circle(6.7, 48), "Tower" }, { curves.circle(6.35, 48), "white" },
        { curves.star(6.35, 24, 0.9), "Gondola" } }
    return list.map(layers, function(layer, i)
        return shapes.fill { outline = layer[1], holes = { opening }, at = { 0, 0.012 * i, 0 }, turn = flat,
            paint = layer[2] }
    end)
end

local function build(ride)
    ride:paint("Tower", { Tower = red, Arch = { "#0b6f9c", teal } })
    ride:paint("Arms", { Arms = { "#ff8a14", gold } })
    ride:paint("Gondola", { Gondola = teal, Seats = red, Harnesses = gold })
    ride:light("Tower", { Tower = ride.design.bulbs, Arch = ride.design.bulbs })
    for _, name in ipairs { "Arms", "Gondola" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 19, depth = 17, corner = 2.6, height = 1.2, focus = 7, wallHeight = 5.6,
        opening = curves.rounded(9.6, 6.4, 0.6), booth = "front" }

    local podiumPart = ride:addPodium { paint = "Frames", list.times(10, function(i)
        return shapes.fill { outline = curves.star(0.55), at = { (i % 5 - 2) * 1.7, 0.01, i > 5 and 2.1 or -2.1 },
            turn = flat, paint = "Trim" }
    end) }
    ride:part { name = "Ring", at = { 0, deck.height + 0.01, 0 }, ring(deck.opening) }
    local frame = ride:part { name = "Towers", at = { 0, deck.height, 0 }, mirror(tower()), arch() }
    ride:addSign { parent = frame, at = { 0, archSpring + archRise + 0.7, -0.35 }, scale = 1.15 }

    local function bearing(name, side)
        return ride:part { name = name, parent = frame, at = { side * armX, hubHeight, 0 },
            turn = { 0, -90 * side, 0 } }
    end
    local forearm = armLength - upperArm
    local leftArm = ride:part { name = "Left arm", parent = bearing("Left bearing", -1), shoulder(),
        limb(0, -armLength), wrist(-armLength) }
    local rightArm = ride:part { name = "Right arm", parent = bearing("Right bearing", 1), shoulder(),
        limb(0, -upperArm), shapes.cylinder { radius = 0.42, height = 1.15, at = { 0, -upperArm, 0 },
            turn = { 0, 0, 90 }, paint = "chrome" } }
    local elbow = ride:part { name = "Elbow", parent = rightArm, at = { 0, -upperArm, 0 }, limb(0, -forearm),
        wrist(-forearm) }
    local leftJoint = ride:part { name = "Left joint", parent = leftArm, at = { 0, -armLength, armX - jointX } }
    local rightJoint = ride:part { name = "Right joint", parent = elbow, at = { 0, -forearm, armX - jointX } }
    local gondolaPart = ride:part { name = "Gondola", parent = rightJoint, at = { 0, 0, jointX }, turn = { 0, -90, 0 },
        gondola() }
    ride:benches { parent = gondolaPart, count = 4, paint = "Seats", harness = "Harnesses",
        frames = list.times(6, function(i)
            return { at = { ((i - 1) % 3 - 1) * 4 * seats.pitch, i <= 3 and -0.92 or -0.27, i <= 3 and 0.5 or -0.6 } }
        end) }
    local axle = ride:hang(gondolaPart, { axis = { 1, 0, 0 }, mass = 3200, damper = 1500, at = { 0, -0.3, 0 },
        size = { 7, 1.7, 1.9 } })

    -- The bearings face each other, so the same sense of turning has opposite signs.
    local function motor(arm, id, type, sense)
        return ride:motor(arm, { id = id, type = type, signed = true, axis = { 0, 0, sense }, rpm = 11, seconds = 2,
            parkSpeed = 2.5, panel = { UsesPanelJoystick = true } })
    end
    local left, right = motor(leftArm, "left", "ARM_LEFT", 1), motor(rightArm, "right", "ARM_RIGHT", -1)
    elbow:add(KeepDistanceByRotatingObject { axisToRotateAround = { -1, 0, 0 }, distanceFreedom = 0.015,
        fixPoint1 = leftJoint, fixPoint2 = rightJoint })
    -- The axle points at the left arm and rolls with the right one, which thus turns a braked gondola over.
    rightJoint:add(LockableTransformLookAtTransform { target = leftJoint, lockZRotation = true })

    local reason = "one_arm_alone_is_held_back"
    local oneArm = ride:condition(XORConstraint { c1 = ride:above(left, 0.02, reason),
        c2 = ride:above(right, 0.02, reason) })
    for _, arm in ipairs { left, right } do arm:limit { max = 0.75, when = oneArm } end

    local brake = ride:brake(CurrentPositionLimitBrakeRideElement { dampingWhenBrakeOn = 16000 }, { hinges = { axle } })
    local floor = ride:podium(podiumPart, { drop = 0.85, seconds = 2.5, clears = { left, right } })
    ride:settleBeforeBoarding { brake = brake, podium = floor, motors = { left, right }, hinge = axle }
    ride.program = RORideAutomatic { leftArmInput = left.input, rightArmInput = right.input, podiumInput = floor.input,
        brakeInput = brake.input }
end

return {
    id = "somersault", name = "Somersault", added = 20261226, theme = "circus", palette = { red, plum, gold },
    bulbs = { "#fff0c8", "#ff4a5c" }, staffed = true, build = build,
}
