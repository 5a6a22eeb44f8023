-- A cranked arm that goes right over the top, with a spinning star at its end and five rows of seats that swing free.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local beam, box, bulbs, extrude, lathe = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local mirror, ring = shapes.mirror, shapes.ring

local blue, navy, yellow, cyan = "#1b4fd6", "#141a5c", "#ffc928", "#1fd0e6"
-- The arm turns `crank` behind the star's middle, so that the star clears the tower.
local hubHeight, crank, armLength, rowDrop, rowRadius, pitRadius = 9.05, 3.75, 6.6, 1.4, 2.75, 4.1
local alongZ = { -90, 0, 0 }

-- Stands on the deck, with z = 0 in the plane of the arm.
local function tower()
    local face = { { -1.9, 0 }, { -1.25, 2.2 }, { -0.85, hubHeight }, { 0.85, hubHeight }, { 1.25, 2.2 }, { 1.9, 0 } }
    local function inset(share) return list.map(face, function(p) return { p[1] * share, p[2] } end) end
    return {
        extrude { outline = face, depth = 1, bevel = 0.08, at = { 0, 0, 1.4 }, paint = "Tower" },
        extrude { outline = inset(0.55), depth = 1.06, at = { 0, 0, 1.4 }, paint = "Frames" },
        list.times(5, function(i)
            return shapes.star { radius = 0.52 - i * 0.04, at = { 0, 0.6 + i * 1.3, 0.87 }, paint = "Star" }
        end),
        mirror {
            bulbs { light = "Tower", path = curves.upright(table.move(inset(0.78), 1, 3, 1, {}), 0.86) },
            shapes.lattice { from = { 4.7, 0.1, 1.7 }, to = { 0.9, hubHeight - 0.5, 1.6 }, size = 0.8, topSize = 0.55 },
            bulbs { light = "Tower", color = 2, path = { { 5, 0.5, 1.22 }, { 1.25, hubHeight - 0.5, 1.26 } } },
            shapes.lattice { from = { 1.1, 0.1, 3.5 }, to = { 0.4, hubHeight - 0.6, 2.3 }, size = 0.5 },
            box { size = { 1.4, 0.35, 1.3 }, bevel = 0.06, at = { 4.7, 0.17, 1.7 }, paint = "Tower" },
            beam { path = { { 1, 3.6, 1.65 }, { 3.1, 3.6, 1.65 } }, size = { 0.25, 0.25 } },
            ornaments.drive({ 0.55, hubHeight + 0.3, 2.6 }, { 90, 0, 0 }, 1.1),
            shapes.footing("blocked", box { size = { 5.4, 3, 2.9 }, at = { 2.7, 1.5, 2.4 } }),
        },
        lathe { at = { 0, hubHeight, 0 }, turn = alongZ, paint = "Tower",
            profile = { { 0, -2.6 }, { 1.05, -2.6 }, { 1.25, -2.4 }, { 1.25, -0.85 }, { 1.05, -0.7 }, { 0, -0.7 } } },
        extrude { outline = curves.star(1.05, 28, 0.9), depth = 0.3, at = { 0, hubHeight, 0.55 }, paint = "iron" },
    }
end

-- Rays that stand still behind the hub.
local function halo()
    return list.times(13, function(i)
        local length = i % 2 == 1 and 4 or 3.1
        return {
            turn = { 0, 0, (i - 7) * 22.5 },
            extrude { outline = { { -0.2, 1.1 }, { 0.2, 1.1 }, { 0.42, 2.2 }, { 0, length }, { -0.42, 2.2 } },
                depth = 0.16, bevel = 0.05, paint = i % 2 == 1 and "Star" or "Arm stripes" },
            bulbs { light = "Tower", color = 2 - i % 2, path = { { 0, 1.7, -0.12 }, { 0, length - 0.2, -0.12 } },
                spacing = 0.24 },
        }
    end)
end

local function rosette()
    return {
        lathe { turn = alongZ, paint = "Arm", profile = { { 0, -0.4 }, { 1.55, -0.4 }, { 1.65, -0.25 }, { 1.65, 0.4 },
            { 1.5, 0.52 }, { 0, 0.52 } } },
        shapes.disc { radius = 1.32, turn = alongZ, at = { 0, 0, -0.53 }, paint = "Frames" },
        shapes.star { radius = 1.25, tips = 8, waist = 0.42, at = { 0, 0, -0.54 }, paint = "Star" },
        bulbs { light = "Arm", path = curves.upright(curves.circle(1.44), -0.56), closed = true, spacing = 0.25 },
    }
end

local function arm()
    local elbow = { { 0, 0, 0 }, { 0, -3.7, 0 }, { 0, -5.15, -1.3 }, { 0, -5.45, -crank } }
    local function strip(x)
        return { { x, -1.7, -0.44 }, { x, -3.5, -0.42 }, { x, -4.75, -1.5 }, { x, -5.02, 0.7 - crank } }
    end
    return {
        rosette(),
        beam { path = elbow, size = { 1.3, 0.8 }, endScale = 0.8, up = { 0, 0, 1 }, paint = "Arm" },
        beam { path = strip(0), size = { 0.5, 0.08 }, up = { 0, 0, 1 }, paint = "Arm stripes" },
        mirror {
            bulbs { light = "Arm", path = strip(0.38), spacing = 0.24 },
            bulbs { light = "Arm", color = 2, path = { { 0.68, -1.6, 0 }, { 0.63, -3.7, 0 }, { 0.59, -5.15, -1.3 },
                { 0.55, -5.38, 0.7 - crank } }, spacing = 0.24 },
            bulbs { light = "Arm", path = { { 0.38, 1.7, -0.44 }, { 0.38, 3.3, -0.44 } }, spacing = 0.24 },
            ornaments.drive({ 0.42, -5.1, -crank }, nil, 0.85),
        },
        beam { path = { { 0, 0, 0 }, { 0, 4.4, 0 } }, size = { 1.3, 0.8 }, up = { 0, 0, 1 }, paint = "Arm" },
        box { size = { 0.5, 2, 0.08 }, at = { 0, 2.5, -0.42 }, paint = "Arm stripes" },
        box { size = { 3.8, 1.7, 0.85 }, bevel = 0.2, at = { 0, 4.6, 0 }, paint = "Tower" },
        { at = { 0, 4.6, -0.44 }, shapes.star { radius = 1.05, tips = 8, waist = 0.6, paint = "Star" },
            ornaments.medallion { radius = 0.6, picture = "Decoration1", at = { 0, 0, -0.08 } },
            mirror { shapes.star { radius = 0.55, at = { 1.45, 0, 0 }, paint = "Star" } } },
        lathe { at = { 0, -armLength, -crank }, sides = 16, paint = "Arm",
            profile = { { 0.6, 0.35 }, { 0.95, 0.6 }, { 0.95, 1.35 }, { 0.8, 1.52 }, { 0, 1.52 } } },
        bulbs { light = "Arm", color = 2, at = { 0, 1 - armLength, -crank }, path = curves.level(curves.circle(0.99)),
            closed = true, spacing = 0.26 },
    }
end

local function star()
    local fork = rowRadius / vector.cos(36)
    local outline = curves.level(curves.star(3.9, 5, 0.5))
    return {
        shapes.star { radius = 3.9, waist = 0.5, depth = 1.2, turn = { 90, 0, 0 }, paint = "Star" },
        shapes.tube { path = outline, closed = true, radius = 0.09, sides = 6, paint = "Arm" },
        bulbs { light = "Star", path = curves.level(curves.star(4.06, 5, 0.515)), closed = true, spacing = 0.25 },
        lathe { sides = 10, faceted = true, paint = "Tower",
            profile = { { 0, -2.05 }, { 0.6, -1.85 }, { 1, -1.3 }, { 1, -0.2 } } },
        ring(5, { radius = 4.1, y = -0.5, from = 36 }, shapes.mount { kind = "lantern", range = 6.5 }),
        ring(5, {}, {
            beam { path = { { 0, -0.42, 0.8 }, { 0, -0.16, fork - 0.35 }, { 0, -0.45, fork }, { 0, -rowDrop, fork } },
                size = { 0.3, 0.26 }, paint = "Arm" },
            shapes.sphere { radius = 0.27, sides = 10, at = { 0, -rowDrop, fork }, paint = "chrome" },
            bulbs { light = "Star", color = 2, path = { { 0, -0.58, 1.1 }, { 0, -0.35, fork - 0.4 } }, spacing = 0.24 },
            bulbs { light = "Star", color = 2, path = { { 0, 0.47, 1.1 }, { 0, 0.1, 3.6 } }, spacing = 0.24 },
            bulbs { light = "Star", color = 2, path = { { 0, -0.4, fork + 0.16 }, { 0, -1.15, fork + 0.16 } },
                spacing = 0.19 },
        }),
    }
end

local function seatAt(i) return { (i - 2.5) * seats.pitch, -0.42, 0.12 } end

local function row()
    local reach = rowRadius * vector.tan(36)
    return {
        list.times(4, function(i) return { at = seatAt(i), seats.bucket "Seats" } end),
        box { size = { 2.44, 1.05, 0.14 }, bevel = 0.05, at = { 0, -0.03, -0.34 }, paint = "Tower" },
        shapes.star { radius = 0.36, at = { 0, 0, -0.42 }, paint = "Star" },
        mirror {
            shapes.rod { from = { 1.2, 0, 0 }, to = { reach, 0, 0 }, radius = 0.09, sides = 8, paint = "chrome" },
            { at = { 1.24, -0.14, -0.08 }, turn = { 0, -90, 0 },
                extrude { outline = curves.circle(0.4, 16), depth = 0.08, paint = "Tower" },
                shapes.star { radius = 0.36, depth = 0.2, paint = "Star" } },
        },
    }
end

local function pit(depth)
    return {
        lathe { sides = 48, paint = "iron", profile = { { pitRadius, -0.1 }, { pitRadius, -depth } } },
        shapes.disc { radius = pitRadius, at = { 0, 0.03 - depth, 0 }, paint = "iron" },
        lathe { sides = 48, paint = "Frames", profile = { { 7.2, 0.01 }, { pitRadius, 0.01 } } },
        lathe { sides = 48, paint = "Arm stripes", profile = { { 7.35, 0.015 }, { 7.15, 0.015 } } },
        shapes.fill { outline = curves.star(7, 20, 0.68), holes = { curves.circle(pitRadius, 48) },
            at = { 0, 0.02, 0 }, turn = { 90, 0, 0 }, paint = "Tower" },
        ring(20, { radius = 6.3, y = 0.02, from = 9 },
            shapes.fill { outline = curves.star(0.36), turn = { 90, 0, 0 }, paint = "Star" }),
    }
end

local function podium()
    local radius = pitRadius - 0.03
    return {
        shapes.cylinder { radius = radius, height = 0.16, sides = 48, at = { 0, -0.08, 0 }, paint = "Frames" },
        shapes.striped { count = 48, paints = { "Star", "rubber" },
            profile = { { radius, 0.01 }, { radius - 0.22, 0.01 } } },
        shapes.fill { outline = curves.star(3.4, 10, 0.5), at = { 0, 0.01, 0 }, turn = { 90, 0, 0 }, paint = "Tower" },
        shapes.fill { outline = curves.star(1.5), at = { 0, 0.02, 0 }, turn = { 90, 0, 0 }, paint = "Arm stripes" },
        shapes.footing("podium",
            shapes.cylinder { radius = pitRadius, height = 0.16, sides = 24, at = { 0, -0.08, 0 } }),
    }
end

local function build(ride)
    ride:paint("Tower", { Tower = blue })
    ride:paint("Arm", { Arm = "#f0326e", ["Arm stripes"] = cyan })
    ride:paint("Star", { Star = yellow, Seats = cyan, Harnesses = yellow })
    for _, name in ipairs { "Tower", "Arm", "Star" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 18, depth = 16, corner = 3, height = 1.2, opening = pitRadius, focus = 7,
        wallHeight = 5.6 }

    ride:part { name = "Pit", at = { 0, deck.height, 0 }, pit(deck.height) }
    local podiumPart = ride:part { name = "Podium", at = { 0, deck.height, 0 }, podium() }
    local towerPart = ride:part { name = "Tower", at = { 0, deck.height, crank }, tower() }
    ride:part { name = "Halo", parent = towerPart, at = { 0, hubHeight, 0.98 }, halo() }
    local armPart = ride:part { name = "Arm", parent = towerPart, at = { 0, hubHeight, 0 }, arm() }
    local starPart = ride:part { name = "Star", parent = armPart, at = { 0, -armLength, -crank }, star() }
    local rowPart = ride:part { name = "Row", parent = starPart, row() }
    -- On posts beside the entry, where it always reads the right way up.
    ride:addSign { at = { -6.2, 6.6, -7.4 }, turn = { 0, 16, 0 }, scale = 0.95, posts = 6.6 / 0.95 }

    for i = 1, 4 do
        local harness = ride:restraint(rowPart, seats.harness(seatAt(i), "Harnesses"))
        ride:seat(rowPart, { at = seatAt(i), restraint = harness })
    end
    local axle = ride:hang(rowPart, { axis = { 1, 0, 0 }, mass = 520, damper = 160, at = { 0, -0.25, 0 },
        size = { 2.4, 1.1, 0.8 } })
    ride:clone(rowPart, shapes.around(5, { radius = rowRadius, y = -rowDrop, from = 180 }))

    local swing = ride:motor(armPart, { id = "arm", type = "ARM", signed = true, axis = { 0, 0, 1 }, rpm = 9,
        seconds = 3, parkSpeed = 3, panel = { UsesPanelJoystick = true } })
    local spin = ride:motor(starPart, { id = "star", type = "GONDOLA", signed = true, rpm = 14, seconds = 3,
        parkSpeed = 2 })
    local brake = ride:brake(ZeroPositionLimitBrakeRideElement { lockSpeed = 2, dampingWhenBrakeOn = 4000 },
        { hinges = { axle } })
    local floor = ride:podium(podiumPart, { drop = 0.9, seconds = 3, clears = { swing, spin } })
    floor:limit { min = 1, when = ride:notLevel(brake, 15) }
    ride.program = AWRideAutomatic { armEngineInput = swing.input, gondolaEngineInput = spin.input,
        podiumInput = floor.input, breakInput = brake.input }
end

return {
    id = "starfall", name = "Starfall", added = 20261226, theme = "cosmos", palette = { blue, navy, yellow },
    bulbs = { "#fff0c8", "#38d8ff" }, staffed = true, build = build,
}
