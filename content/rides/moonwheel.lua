-- A leaning wheel with the moon for its face. Eight forks twirl on its rim, and in each a space helmet tumbles with
-- three riders inside. Only the lowest cabin boards, and each parking brings up the next.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local pieces = require "kit.stage.pieces"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local beam, box, bulbs, extrude, lathe = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude, shapes.lathe
local mirror, ring, rod, tube = shapes.mirror, shapes.ring, shapes.rod, shapes.tube

local indigo, night, silver = "#4a3fc4", "#17143f", "#a9cdf5"
local cabinCount, lean, orbit, plateRadius, cabinRadius, lowest = 8, 62, 7, 4.55, 1.25, 1.58
local hubAt = { 0, lowest + orbit * vector.sin(lean), 0.6 }
local stopAt = { 0, lowest, hubAt[3] - orbit * vector.cos(lean) }
local flat, alongX = { 90, 0, 0 }, { 0, 0, -90 }

-- A point so far behind the hub, along the wheel's axle.
local function behindHub(distance) return vector.add(hubAt, vector.rotate({ 0, -distance, 0 }, { -lean, 0, 0 })) end

local function trestle()
    local head = behindHub(1.7)
    local function leg(foot, size)
        return {
            shapes.lattice { from = foot, to = head, size = size, topSize = 0.7 },
            box { size = { 1.6, 0.4, 1.6 }, bevel = 0.08, at = vector.add(foot, { 0, 0.1, 0 }), paint = "Tower" },
            bulbs { light = "Tower", path = { foot, head }, at = { 0, 0.1, -size * 0.6 }, spacing = 0.3 },
            shapes.footing("blocked", shapes.beam { path = { foot, head }, size = { size, size } }),
        }
    end
    return {
        mirror { leg({ 4.6, 0.1, 1.4 }, 1), leg({ 2.4, 0.1, 6.3 }, 0.9) },
        { at = hubAt, turn = { -lean, 0, 0 },
            lathe { sides = 16, paint = "Tower", profile = { { 0, -2.7 }, { 0.9, -2.7 }, { 1.2, -2.4 }, { 1.2, -0.9 },
                { 1.6, -0.6 }, { 0, -0.6 } } },
            extrude { outline = curves.star(1.5, 30, 0.92), depth = 0.3, at = { 0, -0.52, 0 }, turn = flat,
                paint = "iron" },
            ring(3, { radius = 0.6, y = -2.7 }, ornaments.drive(nil, { 180, 0, 0 }, 1)) },
    }
end

-- The landing pad under the lowest cabin, and the orbits round it.
local function pad()
    local function circle(outer, inner, y, paint)
        return lathe { sides = 40, paint = paint, profile = { { outer, y }, { inner, y } } }
    end
    return {
        at = { 0, 0, stopAt[3] },
        circle(4.6, 0, 0.01, "Floor"), circle(4.7, 4.5, 0.015, "Trim"), circle(3.3, 3.22, 0.015, "Trim"),
        shapes.striped { count = 32, paints = { "Moon", "rubber" }, profile = { { 2.1, 0.02 }, { 1.85, 0.02 } } },
        shapes.fill { outline = curves.star(1.6, 4, 0.3), at = { 0, 0.02, 0 }, turn = flat, paint = "Trim" },
        ring(12, { radius = 3.9, y = 0.02 }, shapes.fill { outline = curves.star(0.3), turn = flat, paint = "Moon" }),
        bulbs { light = "Tower", color = 2, path = curves.level(curves.circle(4.6, 40), 0.03), closed = true,
            spacing = 0.5 },
        shapes.mount { kind = "lantern", at = { 0, 2.6, -2.6 }, range = 7 },
    }
end

-- A sleeping crescent among stars, drawn upright and facing -z.
local function moonFace()
    local back = curves.arc(0, 0, 7.6, 7.6, 32, -212, 24)
    local profile = { { 0.9, -2.85 }, { -0.1, -2.3 }, { -0.6, -1.6 }, { -0.45, -1.25 }, { -1.05, -0.95 },
        { -0.5, -0.85 },
        { -0.65, -0.5 }, { -0.05, -0.35 }, { 0.05, -0.1 }, { -0.75, 0.75 }, { -0.7, 1.4 }, { -0.15, 2.25 },
            { 0.9, 2.88 } }
    local function stroke(path)
        return tube { path = curves.upright(path, -0.2), radius = 0.06, sides = 4, paint = "Floor" }
    end
    return {
        extrude { outline = list.join(back, profile), depth = 0.36, bevel = 0.06, paint = "Moon" },
        stroke(curves.arc(-1.75, 1.05, 1, 0.7, 90, 270, 6)), stroke(curves.arc(-1.75, 1.35, 1.2, 0.7, -60, 60, 5)),
        stroke(curves.arc(-1.05, -0.45, 1.5, 1, 180, 255, 4)),
        extrude { outline = curves.circle(0.42, 14), depth = 0.4, at = { -2.35, -0.25, 0 }, paint = "#ff9a7a" },
        bulbs { light = "Moon", path = curves.upright(curves.arc(0, 0, 7.2, 7.2, 20, -200, 24), -0.22),
            spacing = 0.26 },
        list.map({ { 1.9, 0.3, 0.95 }, { 1, 1.75, 0.45 }, { 2.9, 1.8, 0.5 }, { 1.1, -1.5, 0.55 }, { 2.9, -1.5, 0.45 } },
            function(star)
                return { at = { star[1], star[2], 0 }, shapes.star { radius = star[3], depth = 0.4, paint = "Moon" },
                    bulbs { light = "Moon", color = 2, points = curves.upright(curves.circle(star[3], 5), -0.08) } }
            end),
    }
end

-- Lies level, with the side that the public sees on top.
local function plate()
    local function rim(radius, y, color)
        return bulbs { light = "Moon", color = color, path = curves.level(curves.circle(radius, 48), y), closed = true,
            spacing = 0.28 }
    end
    local half = 180 / cabinCount
    return {
        shapes.disc { radius = plateRadius - 0.3, sides = 48, at = { 0, 0.2, 0 }, paint = "Plate" },
        lathe { sides = 48, paint = "Trim", profile = { { plateRadius - 0.1, -0.3 }, { plateRadius, -0.2 },
            { plateRadius, 0.25 }, { plateRadius - 0.1, 0.34 }, { plateRadius - 0.4, 0.34 },
            { plateRadius - 0.45, 0.2 } } },
        shapes.striped { count = 16, sides = 3, paints = { "Tower", "white" },
            profile = { { 0, -0.36 }, { plateRadius - 0.1, -0.3 } } },
        rim(plateRadius - 0.25, 0.37, 2), rim(plateRadius - 0.3, -0.35, 1),
        { at = { 0, 0.24, 0 }, turn = flat, moonFace() },
        ring(cabinCount, {}, lathe { sides = 12, at = { 0, 0, plateRadius - 0.1 }, turn = flat, paint = "Tower",
            profile = { { 0.5, 0 }, { 0.5, 0.3 }, { 0.36, 0.5 }, { 0, 0.5 } } }),
        ring(cabinCount, { from = half, radius = plateRadius - 0.05 }, {
            extrude { outline = { { -0.6, 0 }, { 0.6, 0 }, { 0, 2.6 } }, depth = 0.14, turn = flat, paint = "Tower" },
            shapes.star { radius = 0.5, at = { 0, 0, 2.85 }, turn = flat, paint = "Moon" },
            bulbs { light = "Moon", path = { { 0, 0.12, 0.1 }, { 0, 0.12, 2.4 } }, spacing = 0.23 },
        }),
    }
end

-- Its origin is the cabin's middle, and it turns about its z, which points away from the hub.
local function fork()
    local width, root = cabinRadius + 0.22, plateRadius + 0.35 - orbit
    local bow = curves.level(curves.arc(0, 0, 2 * width, 2 * width + 0.2, 90, 270, 10))
    return {
        beam { path = bow, size = { 0.2, 0.36 }, paint = "Forks" },
        rod { from = { 0, 0, root }, to = { 0, 0, -width - 0.1 }, radius = 0.2, sides = 10, paint = "chrome" },
        list.map({ -0.22, 0.22 }, function(y)
            return bulbs { light = "Cabins", path = bow, at = { 0, y, 0 }, spacing = 0.3 }
        end),
        mirror(lathe { sides = 10, turn = alongX, paint = "chrome",
            profile = { { 0.1, cabinRadius - 0.2 }, { 0.1, width - 0.14 }, { 0.26, width - 0.14 },
                { 0.26, width + 0.12 },
                { 0, width + 0.18 } } }),
    }
end

-- Part of a ball round the cabin's axle, cut flat at both ends. Angles run from the front (+z) downwards.
local function shell(radius, from, to, paint, inside)
    local profile = curves.arc(0, 0, 2 * radius, 2 * radius, inside and 28 or 152, inside and 152 or 28, 6)
    return lathe { profile = profile, turn = alongX, from = from, to = to, sides = math.ceil((to - from) / 22),
        paint = paint }
end

local function meridian(radius, angle)
    return list.map(curves.arc(0, 0, 2 * radius, 2 * radius, 28, 152, 6), function(p)
        return { p[2], -p[1] * vector.sin(angle), p[1] * vector.cos(angle) }
    end)
end

local function seatAt(i) return { (i - 2) * seats.pitch, -0.36, -0.05 } end

local function helmet(paint)
    local side = cabinRadius * vector.cos(28)
    return {
        shell(cabinRadius - 0.06, 48, 272, paint), shell(cabinRadius - 0.1, 48, 272, paint, true),
        list.map({ 48, 272 }, function(angle)
            return tube { path = meridian(cabinRadius - 0.08, angle), radius = 0.055, sides = 4, paint = "white" }
        end),
        bulbs { light = "Cabins", color = 2, path = meridian(cabinRadius - 0.02, 56), spacing = 0.26 },
        list.times(3, function(i) return { at = seatAt(i), seats.padded() } end),
        box { size = { 1.7, 0.3, 0.5 }, at = { 0, -0.6, -0.05 }, paint = "white" },
        mirror { at = { side - 0.04, 0, 0 }, turn = { 0, -90, 0 },
            extrude { outline = curves.circle(0.64, 14), depth = 0.14, paint = "white" },
            shapes.star { radius = 0.55, depth = 0.3, paint = paint } },
    }
end

-- The visor and the lap bar inside it swing up together, about the cabin's axle.
local function visor()
    return {
        at = { 0, 0, 0 }, opensBy = { -112, 0, 0 }, paint = "chrome",
        shell(cabinRadius, -84, 44, "glass"), shell(cabinRadius, -84, 44, "glass", true),
        list.map({ -84, -38, 44 }, function(angle)
            return tube { path = meridian(cabinRadius, angle), radius = 0.03, sides = 4 }
        end),
        rod { from = { -0.92, -0.1, 0.62 }, to = { 0.92, -0.1, 0.62 }, radius = 0.07, paint = "rubber" },
        mirror(rod { from = { 0.95, 0, 0 }, to = { 0.92, -0.1, 0.62 }, radius = 0.035, sides = 4 }),
    }
end

-- The interlock names each cabin's hinge, so the cabins are not cloned; they only share their meshes.
local function addCabins(ride, platePart)
    local forks, hinges, mapping, meshes = {}, {}, {}, {}
    local function share(object, name)
        local renderer = ride.models[object].renderer
        meshes[name] = meshes[name] or renderer.mesh
        renderer.mesh = meshes[name]
        return object
    end
    for i, frame in ipairs(shapes.around(cabinCount, { radius = orbit, from = 180 })) do
        local socket = ride:part { name = "Socket " .. i, parent = platePart, at = frame.at, turn = frame.turn }
        forks[i] = share(ride:part { name = "Fork " .. i, parent = socket, fork() }, "fork")
        local cabin = share(ride:part { name = "Cabin " .. i, parent = forks[i], turn = { -lean, 0, 0 },
            helmet(i % 2 == 1 and "Cabins A" or "Cabins B") }, "helmet")
        local restraint = ride:restraint(cabin, visor())
        share(restraint.object, "visor")
        local boarding = ride:condition(LocalEulerBelowThreshold { transformToCheck = platePart, axis = 1,
            threshold = 12,
            allowedAngles = { (1 - i) * 360 / cabinCount % 360 } })
        for _, place in ipairs { 2, 1, 3 } do
            ride:seat(cabin, { at = seatAt(place), restraint = restraint, available = boarding })
        end
        hinges[i] = ride:hang(cabin, { axis = { 1, 0, 0 }, mass = 480, damper = 130, at = { 0, -0.28, 0 },
            size = { 2, 1.5, 1.5 } })
        mapping[i] = { restraintController = restraint.controller,
            relatedConstraint = ride:condition(HingeJointAngleInBoundsConstraint { hingeToCheck = hinges[i].joint,
                allowedDeviation = 15, angularVelocityAllowed = 0.4, description = "seats_have_to_hang_level" }) }
    end
    return forks, hinges, mapping
end

local function build(ride)
    ride:paint("Tower", { Tower = indigo, Floor = night })
    ride:paint("Moon", { Plate = { night, "#3a35b8" }, Moon = "#ffdf6b", Forks = silver })
    ride:paint("Cabins", { ["Cabins A"] = "#ff7a2e", ["Cabins B"] = "#22c7d6" })
    for _, name in ipairs { "Tower", "Moon", "Cabins" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 19, depth = 16.6, corner = 3.6, focus = 6, wallHeight = 5.4 }
    ride:addSign { at = { -7.4, 5.1, -7.2 }, turn = { 0, 14, 0 }, scale = 0.75, posts = 6.8 }

    local base = ride:part { name = "Trestle", at = { 0, deck.height, 0 }, trestle(), pad() }
    local axle = ride:part { name = "Axle", parent = base, at = hubAt, turn = { -lean, 0, 0 },
        shapes.mount { kind = "lantern", at = { 0, 3.5, 0 }, range = 10 } }
    local platePart = ride:part { name = "Plate", parent = axle, plate() }
    for _, x in ipairs { -5.1, 5.1 } do
        ride:slot { group = "Tower", name = "Mascot", pieces = pieces.toppers "Moon",
            parent = ride:part { name = "Trestle foot", parent = base, at = { x, 0.4, 0.85 }, scale = 1.3 } }
    end
    local forks, hinges, mapping = addCabins(ride, platePart)

    local stop = ride:part { name = "Boarding area", parent = base, at = stopAt }
    local restraints = ride:boardInTurns(stop:add(BoxCollider { isTrigger = true, size = { 0.6, 1, 0.6 } }))
    local nextCabin = ParkInNextGondolaPositionDecorator { restraintsController = restraints, parkSpeed = 0.06,
        expectedRestraintControllersIfParked = 1, forceParkOnStart = true }
    nextCabin.speedMetricProvider = stop:add(NextGondolaDistanceParkSpeedMetric { nextGondolaPositionParker = nextCabin,
        target = stop, referenceDistance = 22 })

    local wheel = ride:motor(platePart, { id = "plate", type = "MAIN_ENGINE", rpm = 10, seconds = 4,
        parking = nextCabin })
    local twirl = ride:motor(forks[1], { id = "forks", type = "GONDOLA", rpm = 15, seconds = 3, axis = { 0, 0, 1 },
        parkSpeed = 2 })
    for i = 2, cabinCount do forks[i]:add(CopyTransformValuesFromOther { source = forks[1], localPosition = false }) end
    local brake = ride:brake(BrakeRideElement { dampingWhenBrakeOn = 20000 }, { hinges = hinges, standbyDamping = 7 })

    -- The wheel also counts as parked for the moment in which the last cabin to board flies past the stop.
    ride:refuseOpening(ride:notAtRest(wheel))
    ride:refuseOpening(ride:condition(JustConstraintUsableRestraintConstraint { mapping = mapping,
        restraintControllerThatTellsWhatIsUsable = restraints }))
    ride.program = SKRideAutomatic { plateEngineInput = wheel.input, gondolaEngineInput = twirl.input,
        breakInput = brake.input }
end

return {
    id = "moonwheel", name = "Moonwheel", added = 20261226, theme = "lunar", palette = { indigo, night, silver },
    bulbs = { "#fff3d0", "#7fb6ff" }, staffed = true, visitors = { dangling = false, reach = 2 }, build = build,
}
