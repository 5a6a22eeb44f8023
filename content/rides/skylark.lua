-- An airship that an arm carries round its mooring mast. It sways freely, or keeps its trim while the brake is on.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local beam, box, bulbs, extrude = shapes.beam, shapes.box, shapes.bulbs, shapes.extrude
local mirror, rod = shapes.mirror, shapes.rod

local green, pine, gold, coral, cream, wood = "#13917a", "#0d3b3a", "#ffc95c", "#e03c22", "#fff1d0", "#b07a45"
-- All of the airship lies within `sweep` of its pivot, so it clears the deck however it hangs.
local sweep, armLength, floorDrop = 4.3, 5.6, 3.75
local hubHeight = sweep + armLength + 0.06
local shipZ, armZ, mastZ = -1, 1.3, 3.7
local alongX, flat = { 0, 0, -90 }, { 90, 0, 0 }

local function mast()
    local function half(y) return 0.75 + 3.3 * (1 - y / hubHeight) ^ 2.2 end
    local function leg(y, z) return { half(y), y, z * (0.6 + 0.25 * half(y)) } end
    local levels = { 0, 1.4, 2.9, 4.5, 6.2, 8, hubHeight }
    local function girder(i, z)
        return shapes.lattice { from = leg(levels[i], z), to = leg(levels[i + 1], z), size = 0.72 - 0.06 * i,
            topSize = 0.66 - 0.06 * i, paint = "Mast" }
    end
    local function gallery(y)
        local plan = curves.rounded(2 * half(y) + 1, 2.1 + half(y) / 2, 0.3, 1)
        return {
            at = { 0, y, 0 },
            extrude { outline = plan, depth = 0.4, bevel = 0.05, turn = flat, paint = "Tower" },
            bulbs { light = "Tower", color = 2, scale = 1.02, path = curves.level(plan), closed = true },
        }
    end
    local top = hubHeight + 1
    return {
        mirror(list.map({ -1, 1 }, function(z)
            return {
                list.times(#levels - 1, function(i) return girder(i, z) end),
                box { size = { 1.2, 0.4, 1.1 }, bevel = 0.06, at = leg(0.1, z), paint = "Frames" },
                bulbs { light = "Tower", at = { 0, 0, z * 0.36 }, spacing = 0.36,
                    path = list.map(levels, function(y) return leg(y, z) end) },
                shapes.footing("blocked", box { size = { 1.4, 2, 1.2 }, at = leg(0.6, z) }),
            }
        end)),
        gallery(2.9), gallery(6.2),
        list.map({ -1.3, 1.3 }, function(z)
            local bow = curves.upright(curves.arc(0, 0.3, 6.4, 4.8, -90, 90, 12), z)
            return beam { path = bow, size = { 0.2, 0.2 }, up = { 0, 0, 1 }, paint = "Trim" }
        end),
        box { size = { 2.3, 2, 2.3 }, bevel = 0.25, at = { 0, hubHeight, 0 }, paint = "Tower" },
        mirror(ornaments.drive({ 0.5, hubHeight, 1.1 }, flat, 1)),
        shapes.cylinder { radius = 0.5, height = 1.4, at = { 0, hubHeight, -1.6 }, turn = flat, paint = "chrome" },
        shapes.lattice { from = { 0, top, 0 }, to = { 0, top + 7, 0 }, size = 1.4, topSize = 0.4, chordRadius = 0.07,
            paint = "Mast" },
        mirror(bulbs { light = "Tower", path = { { 0.7, top, -0.78 }, { 0.2, top + 7, -0.28 } } }),
    }
end

local function arm()
    return {
        shapes.lattice { from = { 0, 0, 0 }, to = { 0, -armLength, 0 }, size = 0.8, topSize = 0.6, paint = "white" },
        extrude { outline = { { -0.7, 0 }, { 0.7, 0 }, { 0.42, -armLength }, { -0.42, -armLength } }, depth = 0.12,
            at = { 0, 0, -0.42 }, paint = "Arm" },
        mirror {
            bulbs { light = "Arm", path = { { 0.52, -1.1, -0.52 }, { 0.3, 0.5 - armLength, -0.52 } }, spacing = 0.22 },
            rod { from = { 0.4, 0, 0 }, to = { 0.4, 6.2, 0 }, radius = 0.1, sides = 8, paint = "chrome" },
        },
        box { size = { 1.2, 0.25, 0.4 }, bevel = 0.06, at = { 0, 6.2, 0 }, paint = "Arm" },
        extrude { outline = curves.circle(1.15), depth = 1.05, bevel = 0.1, paint = "Arm" },
        ornaments.medallion { radius = 0.8, picture = "Decoration1", at = { 0, 0, -0.53 } },
        bulbs { light = "Arm", color = 2, points = curves.upright(curves.circle(0.98, 24), -0.56) },
        extrude { outline = curves.circle(0.62), depth = 1, bevel = 0.08, at = { 0, -armLength, 0 }, paint = "Arm" },
        rod { from = { 0, -armLength, 0 }, to = { 0, -armLength, shipZ - armZ }, radius = 0.24, sides = 10,
            paint = "chrome" },
    }
end

local function sun()
    return {
        shapes.star { radius = 2, tips = 12, waist = 0.58, depth = 0.9, paint = "Trim" },
        extrude { outline = curves.circle(1.08), depth = 0.9, bevel = 0.1, paint = "Stripes" },
        ornaments.medallion { radius = 0.75, picture = "Decoration2", at = { 0, 0, -0.46 } },
        bulbs { light = "Arm", path = curves.upright(curves.star(2.05, 12, 0.6), -0.12), closed = true, spacing = 0.4 },
        bulbs { light = "Arm", color = 2, points = curves.upright(curves.circle(0.92, 20), -0.48) },
    }
end

-- Its nose points to +x.
local function envelope()
    local profile = list.times(15, function(i)
        local angle = (i - 1) * 180 / 14
        return { 1.5 * vector.sin(angle) * (1 - 0.16 * vector.cos(angle)), -4.1 * vector.cos(angle) }
    end)
    local fin = { { 0.8, -2 }, { 1.7, -2.9 }, { 1.7, -3.9 }, { 0.3, -3.8 } }
    local seam = list.map(profile, function(p) return { 0, p[2], p[1] + 0.03 } end)
    return {
        turn = alongX,
        shapes.striped { count = 12, sides = 2, paints = { "Envelope", "Stripes" }, profile = profile },
        ornaments.finial({ 0, 3.75, 0 }, 0.55),
        shapes.ring(6, { from = 15 }, function(i)
            return bulbs { light = "Airship", color = i % 2 + 1, path = seam, spacing = 0.45 }
        end),
        shapes.ring(4, {}, {
            extrude { outline = fin, depth = 0.09, paint = "Tower" },
            bulbs { light = "Airship", path = curves.upright { fin[1], fin[2], fin[3] }, spacing = 0.22 },
        }),
        list.map({ 6, 10 }, function(i)
            return shapes.torus { radius = profile[i][1], tubeRadius = 0.06, tubeSides = 4,
                at = { 0, profile[i][2], 0 }, paint = "brass" }
        end),
    }
end

local function boat()
    local keel = curves.arc(0, 0, 2 * sweep - 0.1, 2 * sweep - 0.1, 138, 222, 10)
    local side = list.join(keel, { { -2.6, -2.95 }, { -2, -3.25 }, { 2, -3.25 }, { 2.6, -2.95 } })
    return {
        extrude { outline = curves.arc(0, 0, 2 * sweep - 0.14, 2 * sweep - 0.14, 152.5, 207.5, 6), depth = 1.9,
            paint = wood },
        shapes.sweep { section = curves.rounded(1.9, 0.08, 0.02, 1), path = curves.upright(keel), paint = wood },
        list.map({ -1, 1 }, function(sign)
            local z = sign * 0.97
            return {
                extrude { outline = side, depth = 0.08, at = { 0, 0, z }, paint = "Tower" },
                shapes.tube { path = curves.upright(side, z), closed = true, radius = 0.05, sides = 4,
                    paint = "brass" },
                list.times(5, function(i)
                    return ornaments.medallion { radius = 0.2, picture = "Decoration3",
                        at = { (i - 3) * 0.75, -3.62, sign * 1.02 }, turn = { 0, 90 + 90 * sign, 0 } }
                end),
                bulbs { light = "Airship", scale = { 0.98, 0.98, 1 }, path = curves.upright(keel, sign * 1.06),
                    spacing = 0.22 },
                mirror(list.map({ { 2.6, -2.95, 1.9 }, { 2.6, -2.95, 0.9 }, { 0.55, -3.25, 0.9 } }, function(stay)
                    return rod { from = { stay[1], stay[2], z }, to = { stay[3], -0.9, z * 0.8 }, radius = 0.04,
                        paint = "brass" }
                end)),
            }
        end),
        rod { from = { -2.3, -1, 0 }, to = { -2.6, -2.2, 0 }, radius = 0.07, paint = "brass" },
        shapes.sphere { radius = 0.26, sides = 10, scale = { 1.9, 1, 1 }, at = { -2.6, -2.2, 0 }, paint = "Tower" },
        shapes.mount { kind = "lantern", at = { 0, -2, -1.8 }, range = 6 },
    }
end

local function propeller()
    return {
        shapes.ring(4, { radius = 0.36 },
            shapes.sphere { radius = 0.38, sides = 8, scale = { 0.36, 0.08, 1 }, turn = { 0, 0, 25 }, paint = "Trim" }),
        shapes.sphere { radius = 0.14, sides = 8, paint = "brass" },
    }
end

local function compassRose()
    return {
        at = { 0, 0.01, shipZ }, turn = flat,
        shapes.fill { outline = curves.circle(4.6, 40), paint = "Trim" },
        shapes.fill { outline = curves.circle(4.4, 40), at = { 0, 0, -0.012 }, paint = "Frames" },
        shapes.fill { outline = curves.star(3.4, 16, 0.6), at = { 0, 0, -0.024 }, paint = "Panels" },
        shapes.fill { outline = curves.star(4.3, 8, 0.3), at = { 0, 0, -0.036 }, paint = "white" },
    }
end

local function build(ride)
    ride:paint("Tower", { Tower = green, Mast = "#b8261c" })
    ride:paint("Arm", { Arm = { "#1746b8", green } })
    ride:paint("Airship", { Envelope = cream, Stripes = "#1746b8", Seats = coral, Harnesses = gold })
    for _, name in ipairs { "Tower", "Arm", "Airship" } do ride:light(name, { [name] = ride.design.bulbs }) end
    local deck = ride:stage { width = 18, depth = 15, corner = 3, focus = 8, wallHeight = 5.4 }

    ride:part { name = "Compass rose", at = { 0, deck.height, 0 }, compassRose() }
    local mastPart = ride:part { name = "Mast", at = { 0, deck.height, mastZ }, mast() }
    ride:addSign { parent = mastPart, at = { 0, hubHeight + 7.7, -0.5 }, scale = 1.1 }
    local armPart = ride:part { name = "Arm", parent = mastPart, at = { 0, hubHeight, armZ - mastZ }, arm() }
    local weight = ride:part { name = "Counterweight", parent = armPart, at = { 0, 4, 0 }, sun() }
    local ship = ride:part { name = "Airship", parent = armPart, at = { 0, -armLength, shipZ - armZ }, envelope(),
        boat() }
    local shaft = ride:part { name = "Propeller shaft", parent = ship, at = { -3.15, -2.2, 0 }, turn = alongX }
    local screw = ride:part { name = "Propeller", parent = shaft, propeller() }
    ride:benches { parent = ship, count = 3, paint = "Seats", harness = "Harnesses",
        box { size = { 1.7, 0.26, 0.45 }, at = { 0, -0.29, -0.05 }, paint = "iron" },
        frames = list.times(4, function(i)
            return { at = { 2.3 - 0.98 * i, 0.42 - floorDrop, 0 }, turn = { 0, 90, 0 } }
        end) }

    local hub = ride:hang(armPart, { axis = { 0, 0, 1 }, mass = 5000, damper = 0, at = { 0, 1.4, 0 },
        size = { 1.5, 11, 1 } })
    -- The two hinges count opposite ways, so the same speed in both leaves the airship as it hangs.
    local pivot = ride:hang(ship, { axis = { 0, 0, -1 }, mass = 1500, damper = 4500, at = { 0, -1.5, 0 },
        size = { 5, 3, 2 } })
    pivot.joint.motor = { force = 60000 }
    armPart:add(ShiftObjectDependingOnAngle { hingeJoint = hub.joint, objectToShift = weight, shiftOnYAxis = -0.8 })

    local swing = ride:physicalMotor(hub, { id = "arm", type = "ARM", signed = true, rpm = 10, seconds = 3,
        torque = 250000, parkSpeed = 2.5, panel = { UsesPanelJoystick = true } })
    local engine = ride:motor(screw, { id = "propeller", type = "ROTOR", signed = true, rpm = 200, seconds = 2 })
    local brake = ride:control(ride:part { name = "Brake" },
        FlyingZeppelin_BrakeController { hingeJoint = pivot.joint, counterEngine = hub.joint },
        { id = "brake", type = "BRAKE", kind = "brake", onOff = true, seconds = 0.6,
            sound = "sound/machines/blow-off" })
    -- The program asks to open just 3 s after parking, when the airship may still rock a little.
    ride:refuseOpening(ride:swinging(pivot, 0.5))
    ride.program = HIRideAutomatic { armEngineInput = swing.input, platteEngineInput = engine.input,
        breakInput = brake.input }
end

return {
    id = "skylark", name = "Skylark", added = 20261226, theme = "skies", palette = { green, pine, gold },
    bulbs = { "#ffe2a8", "#5cffd0" }, staffed = true, visitors = { dangling = false, minHeight = 1.2 }, build = build,
    riderView = { seat = 2 },
}
