-- A crane on the rim of a turntable lifts a giant pinwheel, and four little aeroplanes swing out under its arms.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local pieces = require "kit.stage.pieces"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local beam, box, bulbs, extrude, lathe = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local mirror, ring, rod, tube = shapes.mirror, shapes.ring, shapes.rod, shapes.tube

local orange, teal, lemon = "#ff6a1a", "#0a6f86", "#ffe14a"
local floorRadius, pylonAt, hingeHeight, reach = 8.2, 7.05, 5.6, 7.9
local armLength, hangerHeight, cockpitDrop = 3.15, 2.55, 1.5
local flat, sideways = { 90, 0, 0 }, { 0, -90, 0 }

local function turntable()
    local function swirl(from, to, outwards)
        return list.times(9, function(i)
            local step = outwards and i - 1 or 9 - i
            local point = vector.polar(1.2 + step * (floorRadius - 1.5) / 8, (outwards and from or to) + step * 7)
            return { point[1], point[3] }
        end)
    end
    local vane = list.join(swirl(0, 15, true), swirl(0, 15, false))
    return {
        shapes.disc { radius = floorRadius - 0.2, sides = 48, at = { 0, 0.09, 0 }, paint = "Floor" },
        ring(12, { y = 0.1 }, function(i)
            return shapes.fill { outline = vane, turn = flat, paint = i % 2 == 0 and "Floor rays" or "white" }
        end),
        lathe { sides = 48, paint = "Trim", profile = { { floorRadius, 0 }, { floorRadius - 0.06, 0.11 },
            { floorRadius - 0.38, 0.11 } } },
        shapes.disc { radius = 1.35, at = { 0, 0.11, 0 }, paint = "Trim" },
        shapes.fill { outline = curves.star(1.15, 8, 0.45), at = { 0, 0.12, 0 }, turn = flat, paint = "Floor" },
        bulbs { light = "Floor", path = curves.level(curves.circle(floorRadius - 0.2, 48), 0.13), closed = true,
            spacing = 0.45 },
    }
end

-- Two cheeks with the boom's hinge between them; the turntable's middle lies towards -z.
local function pylon()
    local edge = list.join({ { -0.95, 0.1 }, { -0.6, 1.6 } }, curves.arc(0, hingeHeight, 1.1, 1.1, -90, 90, 6),
        { { 0.65, 1.6 }, { 0.9, 0.1 } })
    return {
        box { size = { 2.7, 0.4, 2 }, bevel = 0.1, at = { 0, 0.3, -0.2 }, paint = "iron" },
        box { size = { 1.1, 3.9, 0.8 }, at = { 0, 2.2, 0 }, paint = "Frames" },
        list.times(3, function(i)
            return list.map({ 0, 180 }, function(yaw)
                return { turn = { 0, yaw, 0 },
                    ornaments.medallion { radius = 0.38, picture = "Decoration" .. i,
                        at = { 0, 0.35 + i * 1.05, -0.41 } } }
            end)
        end),
        mirror {
            { at = { 0.66, 0, 0 }, turn = sideways,
                extrude { outline = edge, depth = 0.26, bevel = 0.05, paint = "Tower" },
                bulbs { light = "Boom", spacing = 0.26,
                    path = list.map(edge, function(p) return { p[1] * 0.8, 0.5 + p[2] * 0.9, -0.17 } end) },
                list.times(4, function(i)
                    return shapes.star { radius = 0.28, at = { 0, 0.3 + i * 1.05, -0.13 }, paint = "Trim" }
                end) },
            rod { from = { 0, hingeHeight, 0 }, to = { 0.92, hingeHeight, 0 }, radius = 0.28, sides = 12,
                paint = "chrome" },
        },
    }
end

local function boom()
    local spine = curves.smooth({ { 0, 0, 0.5 }, { 0, 0, -1.6 }, { 0, 1.7, -3.6 }, { 0, 1.7, -6.2 },
        { 0, 0.1, -reach } }, 2)
    local function beside(x, y) return list.map(spine, function(p) return vector.add(p, { x, y, 0 }) end) end
    return {
        beam { path = spine, size = { 1, 0.95 }, endScale = 0.8, paint = "Boom" },
        beam { path = spine, size = { 1.06, 0.3 }, endScale = 0.8, paint = "white" },
        mirror {
            bulbs { light = "Boom", path = table.move(beside(0.55, 0), 2, #spine, 1, {}), spacing = 0.24 },
            bulbs { light = "Boom", color = 2, path = table.move(beside(0.36, 0.55), 2, #spine, 1, {}), spacing = 0.3 },
            rod { from = { 0, -0.1, -1.6 }, to = { 1.05, -0.1, -1.6 }, radius = 0.11, paint = "chrome" },
        },
        { at = { 0, -1.1, -reach },
            lathe { sides = 16, paint = "Tower", profile = { { 0, 0 }, { 0.8, 0 }, { 1, 0.2 }, { 1, 1 }, { 0.7, 1.5 },
                { 0.2, 1.8 }, { 0, 1.8 } } },
            bulbs { light = "Boom", path = curves.level(curves.circle(1.04), 0.6), closed = true, spacing = 0.25 } },
    }
end

-- The sign goes round with the boom, so its back is on show as well.
local function signBack()
    return {
        ornaments.medallion { radius = 0.95, picture = "Decoration1", turn = { 0, 180, 0 } },
        bulbs { light = "Boom", color = 2, path = curves.upright(curves.circle(1.1), 0.04), closed = true },
        bulbs { light = "Boom", path = curves.upright(curves.rounded(5.6, 2.4, 1), 0.06), closed = true },
        mirror(shapes.star { radius = 0.38, at = { 2.3, 0, 0 }, paint = "Trim" }),
    }
end

-- One of the pinwheel's sails: a sheet that curls up from the hub and back towards it.
local function sail(paint)
    local rows = list.times(8, function(i)
        local along = (i - 1) / 7
        local tip = vector.polar(0.7 + 3.6 * vector.sin(along * 100), 12 + along * 50, 0.3 + 1.45 * along ^ 2)
        local root = vector.polar(0.6 + 2.1 * along, -12 + along * 12, 0.2)
        return { root, vector.add(vector.lerp(root, tip, 0.5), { 0, -0.25 * along, 0 }), tip }
    end)
    local rim = list.join(list.map(rows, function(row) return row[3] end), { rows[8][2], rows[8][1] })
    return {
        paint = paint,
        shapes.loft { rows = rows },
        shapes.loft { rows = list.map(rows, function(row) return { row[3], row[2], row[1] } end) },
        tube { path = rim, radius = 0.045, sides = 4, paint = "white" },
        bulbs { light = "Sails", path = rim, at = { 0, 0.08, 0 }, spacing = 0.36, radius = 0.045 },
    }
end

-- Its origin is the eccentric's pin, `drop` above the hangers.
local function cross(drop)
    local arm = curves.smooth({ { 0, -0.5, 0.3 }, { 0, -0.5, armLength - 0.8 }, { 0, 0.2 - drop, armLength } }, 2)
    return {
        lathe { sides = 16, paint = "Tower", profile = { { 0, -1.9 }, { 0.25, -1.5 }, { 0.8, -0.95 }, { 0.8, -0.2 },
            { 0.5, 0 }, { 0, 0 } } },
        bulbs { light = "Sails", color = 2, path = curves.level(curves.circle(0.84), -0.9), closed = true,
            spacing = 0.22 },
        shapes.mount { kind = "lantern", at = { 0, -2.2, 0 }, range = 7 },
        ring(4, {}, {
            beam { path = arm, size = { 0.4, 0.36 }, endScale = 0.8, paint = "white" },
            rod { from = { -0.5, -drop, armLength }, to = { 0.5, -drop, armLength }, radius = 0.13, sides = 8,
                paint = "iron" },
            box { size = { 0.3, 0.3, 0.26 }, at = { 0, 0.15 - drop, armLength }, paint = "iron" },
            bulbs { light = "Sails", color = 2, path = { { 0, -0.72, 0.9 }, { 0, -0.74, 2 } }, spacing = 0.22 },
        }),
        ring(8, { y = -0.5 }, function(i) return sail(i % 2 == 0 and "Sails A" or "Sails B") end),
    }
end

local benchAt = { { 0, -cockpitDrop, 0.42 }, { 0, -cockpitDrop, -0.68 } }

-- Hangs from its origin and flies along +z.
local function aeroplane()
    -- Half the width, the keel and the top at each station; the open cockpit has no top.
    local function section(z, width, keel, top, from)
        return curves.upright(curves.arc(0, (keel + top) / 2, 2 * width, top - keel, from, 360 - from, 10), z)
    end
    local function hull(paint, from, stations)
        return shapes.loft { paint = paint, crease = 50, rows = list.map(stations, function(s)
            return section(s[1], s[2], s[3], s[4], from)
        end) }
    end
    local cockpit = { { -1.08, 0.68, -0.54, 0.5 }, { 0, 0.74, -0.6, 0.5 }, { 1.12, 0.68, -0.58, 0.5 } }
    local lining = list.times(3, function(i) return cockpit[4 - i] end)
    local wing = list.join({ { 0, 0.65 }, { 0, -0.65 } }, curves.arc(0.4, 0, 0.7, 1.1, 180, 0, 5))
    local fin = { { -1.15, 0.3 }, { -1.6, 1.05 }, { -1.85, 1.1 }, { -1.98, 0.9 }, { -1.85, 0.2 } }
    return {
        { at = { 0, -cockpitDrop, 0 },
            hull("Planes A", 62, cockpit), hull("upholstery", 62, lining),
            hull("Planes A", 0, { { -1.9, 0.02, 0.2, 0.28 }, { -1.6, 0.3, -0.08, 0.42 }, cockpit[1],
                { -1.07, 0.01, 0, 0.02 } }),
            hull("white", 0, { { 1.11, 0.01, 0, 0.02 }, cockpit[3], { 1.45, 0.56, -0.46, 0.44 },
                { 1.68, 0.36, -0.26, 0.3 }, { 1.72, 0.02, 0, 0.04 } }),
            extrude { outline = curves.ellipse(1.2, 0.84, 12), depth = 0.03, at = { 0, 0.04, 1.1 }, paint = "#8a5226" },
            list.map({ -0.32, 0, 0.32 }, function(x)
                return { at = { x, 0.3 - 0.2 * math.abs(x), 1.08 },
                    shapes.fill { outline = curves.circle(0.08, 10), paint = "white" },
                    box { size = { 0.015, 0.11, 0.01 }, turn = { 0, 0, 30 + 150 * x }, paint = "iron" } }
            end),
            shapes.sphere { radius = 0.17, sides = 8, scale = { 1, 1, 1.6 }, at = { 0, 0.02, 1.76 }, paint = "chrome" },
            list.map({ 30, 120 }, function(roll)
                return extrude { outline = curves.ellipse(1.15, 0.17, 10), depth = 0.03, at = { 0, 0.02, 1.8 },
                    turn = { 0, 0, roll }, paint = "Trim" }
            end),
            extrude { outline = fin, depth = 0.07, turn = sideways, paint = "Trim" },
            extrude { outline = curves.ellipse(1.5, 0.42, 12), depth = 0.05, at = { 0, 0.28, -1.68 }, turn = flat,
                paint = "white" },
            mirror {
                extrude { outline = wing, depth = 0.08, at = { 0.6, -0.2, 0.45 }, turn = flat, paint = "Trim" },
                bulbs { light = "Planes", color = 2, radius = 0.045, spacing = 0.2, at = { 0.6, -0.17, 0.45 },
                    path = curves.level(curves.arc(0.4, 0, 0.76, 1.16, 180, 0, 5)) },
                tube { path = { { 0.6, 0.23, -1.08 }, { 0.66, 0.22, 0 }, { 0.6, 0.22, 1.12 } }, radius = 0.045,
                    sides = 5,
                    paint = "white" },
                bulbs { light = "Planes", radius = 0.04, spacing = 0.22,
                    path = { { 0.71, 0.08, -1.05 }, { 0.77, 0.08, 0 }, { 0.71, 0.08, 1.1 } } },
                shapes.star { radius = 0.17, at = { 0.04, 0.78, -1.72 }, turn = sideways, paint = "Planes A" },
            } },
        list.map(benchAt, function(at)
            return mirror { at = vector.add(at, { seats.pitch / 2 - 0.02, 0, 0 }), seats.padded() }
        end),
        list.map({ -1, 1 }, function(side)
            local z = side * 1.14
            return tube { path = curves.smooth({ { 0, 0, side * 0.5 }, { 0, 0, z }, { 0, 0.4 - cockpitDrop, z } }, 2),
                radius = 0.045, sides = 6, paint = "chrome" }
        end),
    }
end

local function addAeroplanes(ride, parent, drop)
    local part = ride:part { name = "Aeroplane", parent = parent, aeroplane() }
    for _, at in ipairs(benchAt) do
        local hoop = list.merge(seats.lapBar(at, 1.02), { opensBy = { 24, 0, 0 } })
        local bar = ride:counted(ride:restraint(part, hoop), 2)
        for _, side in ipairs { -1, 1 } do
            ride:seat(part, { at = vector.add(at, { side * (seats.pitch / 2 - 0.02), 0, 0 }), restraint = bar })
        end
    end
    local hanger = ride:hang(part, { axis = { 0, 0, 1 }, mass = 450, damper = 1500, at = { 0, 0.1 - cockpitDrop, 0 },
        size = { 1.3, 0.9, 2.8 } })
    -- Buffers keep the wings from the sails.
    hanger.joint.useLimits, hanger.joint.limits = true, { min = -68, max = 40 }
    ride:obstacle(part, 0.7)
    ride:vary(part, { "Planes A", "Planes B", "Planes A", "Planes B" })
    ride:clone(part, list.map(shapes.around(4, { radius = armLength, y = -drop }), function(frame)
        return { at = frame.at, turn = vector.add(frame.turn, { 0, 90, 0 }) }
    end))
    return hanger
end

local function build(ride)
    ride:paint("Floor", { Floor = teal, ["Floor rays"] = "#19b7c9" })
    ride:paint("Boom", { Tower = { "#0a8aa6", "#2fd0dc" }, Boom = orange })
    ride:paint("Sails", { ["Sails A"] = lemon, ["Sails B"] = "#f0325a" })
    ride:paint("Planes", { ["Planes A"] = "#e8263c", ["Planes B"] = "#1c7fe8" })
    ride:light("Floor", { Floor = { ride.design.bulbs[1] } })
    for _, name in ipairs { "Boom", "Sails", "Planes" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 20, depth = 20, corner = 5.6, height = 0.72, focus = 5, wallHeight = 6 }
    ride.height = 15

    local bearing = ride:part { name = "Bearing", at = { 0, deck.height, 0 }, turn = { 0, -70, 0 },
        shapes.footing("deck", shapes.cylinder { radius = floorRadius, height = 0.2, sides = 24 }) }
    local floorPart = ride:part { name = "Turntable", parent = bearing, turntable() }
    local pylonPart = ride:part { name = "Pylon", parent = floorPart, at = { 0, 0, pylonAt }, pylon() }
    local boomPart = ride:part { name = "Boom", parent = pylonPart, at = { 0, hingeHeight, 0 }, boom() }
    ride:addSign { parent = boomPart, at = { -0.36, 3.9, -4.6 }, turn = { 0, 90, 0 }, posts = 2.4 }
    ride:part { name = "Sign's back", parent = ride.sign.object, at = { 0, 0, 0.14 }, signBack() }
    ride:obstacle(pylonPart, 1.3)
    for _, x in ipairs { -1.05, 1.05 } do
        ride:ram { base = pylonPart, foot = { x, 0.65, -0.85 }, load = boomPart, head = { x, -0.1, -1.6 }, length = 3.3,
            radius = 0.17, paint = "Boom" }
    end
    local crank, pin = ride:eccentric { parent = boomPart, at = { 0, -1.1, -reach }, throw = 0.95, paint = "Boom",
        light = "Boom" }
    local drop = hingeHeight - 1.1 + pin[2] - hangerHeight
    local crossPart = ride:part { name = "Cross", parent = crank, at = pin, cross(drop) }
    local hanger = addAeroplanes(ride, crossPart, drop)
    ride:slot { group = "Boom", name = "Mascot", pieces = pieces.toppers "Sails B",
        parent = ride:part { name = "Boom tip", parent = boomPart, at = { 0, 0.65, -reach - 0.3 }, turn = { 0, 90, 0 },
            scale = 1.3 } }

    local floor = ride:motor(floorPart, { id = "turntable", type = "MAIN_ENGINE", rpm = 7, seconds = 5, creep = 0.05 })
    local eccentric = ride:motor(crank, { id = "eccentric", type = "EXCENTRIC", rpm = 16, seconds = 3,
        axis = { 0, -1, 0 } })
    local spin = ride:motor(crossPart, { id = "cross", type = "CROSS_ENGINE", rpm = 13, seconds = 4 })
    -- The cross keeps its own speed, whatever the eccentric under it does.
    spin.element.counterRotationElement, spin.element.counterRotateFactor = eccentric.element, -1
    local lift = ride:boom(boomPart, { tilt = { 36, 0, 0 }, seconds = 5, slows = { { eccentric, 0 }, { spin, 0.6 } } })
    local brake = ride:brake(SpringBrakeRideElement { dampingWhenBrakeOn = 12000, springWhenBrakeOn = 30000 },
        { hinges = { hanger }, sound = "sound/machines/blow-off" })
    ride.program = DKRideAutomatic { mainEngineInput = floor.input, eccentricEngineInput = eccentric.input,
        crossEngineInput = spin.input, eccentricCamInput = lift.input, eccentricCamElement = lift.element,
        breakInput = brake.input }
end

return {
    id = "whirligig", name = "Whirligig", added = 20261226, theme = "seaside", palette = { orange, teal, lemon },
    bulbs = { "#fff0c8", "#ff7a2e" }, staffed = true, visitors = { dangling = false, minHeight = 1.2 }, build = build,
    riderView = { seat = 2, look = { -8, 38, 0 } },
}
