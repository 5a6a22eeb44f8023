-- One long lattice arm that turns about its middle, with a free gondola at either end.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local beam, box, bulbs, extrude, lathe = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local mirror = shapes.mirror

local lime, violet = "#7fd41c", "#43178f"
local hubHeight, reach, towerZ = 14.2, 12.2, 2.2
local alongZ = { -90, 0, 0 }

local function tower()
    local face = { { -1.2, 0 }, { -0.6, hubHeight }, { 0.6, hubHeight }, { 1.2, 0 } }
    return {
        at = { 0, 0, towerZ },
        extrude { outline = face, depth = 1.2, bevel = 0.1, paint = "Tower" },
        mirror {
            bulbs { light = "Tower", path = { { 0.95, 0.6, -0.63 }, { 0.45, hubHeight - 1, -0.63 } } },
            shapes.lattice { from = { 5.4, 0.1, 1.2 }, to = { 0.6, 9.5, 0.2 }, size = 0.7, topSize = 0.45 },
            bulbs { light = "Tower", color = 2, path = { { 5.5, 0.5, 0.75 }, { 0.9, 9.4, -0.1 } } },
            box { size = { 1.4, 0.35, 1.4 }, bevel = 0.06, at = { 5.4, 0.17, 1.2 }, paint = "Tower" },
            ornaments.drive({ 0.45, hubHeight + 0.3, 0.8 }, { 90, 0, 0 }, 1.1),
        },
        lathe { at = { 0, hubHeight, 0 }, turn = alongZ, paint = "Tower",
            profile = { { 0, -0.9 }, { 1.1, -0.9 }, { 1.1, 0.9 }, { 0.5, 1 }, { 0.5, towerZ } } },
    }
end

local function halfArm()
    local chevron = { { 0, -0.5 }, { 1, 0.1 }, { 1, 0.6 }, { 0, 0 }, { -1, 0.6 }, { -1, 0.1 } }
    local neck = 1.9 - reach
    return {
        shapes.lattice { from = { 0, 0, 0 }, to = { 0, neck, 0 }, size = 1.4, topSize = 0.6, chordRadius = 0.09 },
        list.times(9, function(i)
            local size = 0.78 - 0.045 * i
            return { at = { 0, -1.3 - 0.93 * i, -size }, scale = { size, 1, 1 },
                extrude { outline = chevron, depth = 0.06, paint = "Arm" } }
        end),
        mirror(bulbs { light = "Arm", path = { { 0.72, -1.6, -0.76 }, { 0.38, neck, -0.42 } }, spacing = 0.24 }),
        bulbs { light = "Arm", color = 2, path = { { 0, -2, -0.84 }, { 0, neck, -0.46 } }, spacing = 0.24 },
        shapes.bothSides(beam { paint = "Arm", size = { 0.3, 0.3 }, up = { 1, 0, 0 },
            path = { { 0, -reach - 0.15, -1 }, { 0, neck - 0.5, -1 }, { 0, neck, -0.5 }, { 0, neck, 0 } } }),
        shapes.star { radius = 0.5, at = { 0, -reach, -1.17 }, paint = "Trim" },
    }
end

local function hub()
    return {
        lathe { turn = alongZ, paint = "Tower", profile = { { 0, -0.8 }, { 1.5, -0.8 }, { 1.5, 0.8 }, { 0, 0.9 } } },
        shapes.star { radius = 1.3, tips = 6, at = { 0, 0, -0.9 }, paint = "Arm" },
        bulbs { light = "Arm", path = curves.upright(curves.circle(1.42), -0.85), closed = true, spacing = 0.24 },
    }
end

-- Two pairs of seats, back to back, about an axle along z.
local function gondola()
    local harness = seats.harness({ 0, 0, 0 }, "white")
    return {
        box { size = { 0.2, 1.3, 1.3 }, bevel = 0.06, at = { 0, -0.3, 0 }, paint = "Tower" },
        shapes.rod { from = { 0, 0, -1 }, to = { 0, 0, 1 }, radius = 0.1, paint = "chrome" },
        shapes.ring(2, { radius = 0.45, y = -0.8, from = 90 }, list.times(2, function(i)
            return { at = { (i - 1.5) * seats.pitch, 0, 0 }, seats.bucket "Arm",
                { at = harness.at, table.unpack(harness) } }
        end)),
    }
end

local function build(ride)
    ride:paint("Tower", { Tower = violet })
    ride:paint("Arm", { Arm = lime })
    for _, name in ipairs { "Tower", "Arm" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 17, depth = 13, corner = 3, focus = 9 }
    ride:addSign { at = { 0, 5.2, -5.6 }, posts = 5.2 - deck.height }

    local towerPart = ride:part { name = "Tower", at = { 0, deck.height, 0 }, tower() }
    local arm = ride:part { name = "Arm", parent = towerPart, at = { 0, hubHeight, 0 }, hub(), halfArm(),
        { turn = { 0, 0, 180 }, halfArm() } }
    for i, y in ipairs { -reach, reach } do
        ride:hang(ride:part { name = "Gondola " .. i, parent = arm, at = { 0, y, 0 }, gondola() },
            { axis = { 0, 0, 1 }, mass = 500, damper = 120, at = { 0, -0.4, 0 }, size = { 1.6, 1.2, 1.2 } })
    end

    local motor = ride:motor(arm, { id = "arm", type = "ARM", signed = true, axis = { 0, 0, 1 }, rpm = 11,
        seconds = 5 })
    ride.program = BMRideAutomatic_KLT4Platz { armEngineInput = motor.input }
end

return {
    id = "booster", name = "Booster", theme = "cosmos", palette = { violet, "#1c1040", lime },
    bulbs = { "#f6f6ee", "#8cff3c" }, build = build,
}
