-- A sloping dance floor that turns one way, four crosses on it that turn the other, and cars that spin as they like.
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local seats = require "kit.seats"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local bulbs, lathe, ring, tube = shapes.bulbs, shapes.lathe, shapes.ring, shapes.tube

local crimson, violet, gold = "#d8143c", "#3d1a78", "#ffb92e"
local floorRadius, crossRadius, armLength = 7.2, 4.15, 1.75
local seatAt = { 0, 0.52, -0.26 }

local function danceFloor()
    local function inlay(radius, tips, waist, y, paint)
        return shapes.fill { outline = curves.star(radius, tips, waist), at = { 0, y, 0 }, turn = { 90, 0, 0 },
            paint = paint }
    end
    return {
        shapes.striped { count = 24, sides = 2, paints = { "Floor", "Floor rays" },
            profile = { { floorRadius - 0.3, 0.1 }, { 0, 0.1 } } },
        lathe { sides = 48, paint = "Trim", profile = { { floorRadius, 0 }, { floorRadius - 0.06, 0.11 },
            { floorRadius - 0.3, 0.11 } } },
        inlay(3.1, 12, 0.55, 0.115, "Trim"),
        bulbs { light = "Floor", path = curves.level(curves.circle(floorRadius - 0.17, 48), 0.13), closed = true,
            spacing = 0.47 },
    }
end

-- A fountain of lights under a mirror ball.
local function centrepiece()
    local jet = curves.smooth({ { 0, 1.9, 0.25 }, { 0, 3.9, 0.9 }, { 0, 4.8, 2.7 }, { 0, 4, 3.9 } }, 3)
    local lights = list.map(jet, function(p) return { 0, p[2] + 0.11, p[3] + 0.02 } end)
    return {
        lathe { sides = 8, faceted = true, from = 22.5, to = 382.5, paint = "Column",
            profile = { { 1.15, 0.1 }, { 1.15, 0.3 }, { 1, 0.35 }, { 1, 1.35 }, { 1.15, 1.45 }, { 0.4, 1.9 } } },
        lathe { sides = 12, paint = "brass", crease = 60, profile = { { 0.45, 1.85 }, { 0.24, 2.3 }, { 0.16, 3.8 },
            { 0.4, 4.1 }, { 0.1, 4.3 } } },
        ring(8, { radius = 0.93, y = 0.86 }, function(i)
            return ornaments.medallion { radius = 0.33, picture = "Decoration" .. 2 + i % 2, turn = { 0, 180, 0 } }
        end),
        ring(8, {}, function(i)
            return {
                tube { path = jet, radius = 0.08, sides = 5, paint = i % 2 == 0 and "Trim" or "Column" },
                bulbs { light = "Floor", color = i % 2 + 1, path = lights, spacing = 0.24 },
                shapes.star { radius = 0.42, at = { 0, 3.7, 3.9 }, paint = "brass" },
            }
        end),
        shapes.loft { paint = "chrome", closed = true, crease = 0, at = { 0, 5.15, 0 }, rows = list.times(9, function(i)
            local angle = 180 - (i - 1) * 22.5
            return list.times(16, function(k)
                return vector.polar(0.95 * vector.sin(angle), -k * 22.5, 0.95 * vector.cos(angle))
            end)
        end) },
    }
end

local function cross()
    local arm = { { 0, 0.26, 0.2 }, { 0, 0.24, armLength } }
    return {
        lathe { sides = 16, paint = "iron", profile = { { 0.85, 0 }, { 0.85, 0.08 }, { 0.6, 0.12 } } },
        lathe { sides = 16, paint = "Arms",
            profile = { { 0.62, 0.12 }, { 0.62, 0.42 }, { 0.4, 0.6 }, { 0.12, 0.72 } } },
        lathe { sides = 8, paint = "brass", profile = { { 0.13, 0.7 }, { 0.05, 1 }, { 0.04, 2.1 } } },
        shapes.star { radius = 0.36, at = { 0, 2.35, 0 }, paint = "Trim" },
        bulbs { light = "Cars", radius = 0.04,
            points = list.times(20, function(i) return vector.polar(0.1, i * 72, 0.95 + i * 0.055) end) },
        ring(4, {}, {
            shapes.beam { path = arm, size = { 0.42, 0.24 }, endScale = 0.75, paint = "Arms" },
            shapes.cylinder { radius = 0.26, height = 0.32, sides = 10, at = { 0, 0.28, armLength }, paint = "chrome" },
        }),
    }
end

-- A line round the car's tub, `grow` outside its widest, at the height that `y` gives for each side.
local function contour(grow, y)
    local function full(value) return (value < 0 and -1 or 1) * math.abs(value) ^ 0.7 end
    -- From the nose to the tail; the dip is the way in.
    local rim = { 0.62, 0.62, 0.6, 0.5, 0.34, 0.34, 0.56, 0.86, 1, 1.06, 1.1, 1.12, 1.12 }
    return list.times(24, function(i)
        local angle = 180 - (i - 1) * 15
        local length = math.abs(angle) < 90 and 0.98 or 0.7
        return { (0.72 + grow) * full(vector.sin(angle)), y(rim[math.abs(angle) // 15 + 1]),
            (length + grow) * full(vector.cos(angle)) }
    end)
end

local function car()
    local function level(y) return function() return y end end
    local function rim(share) return function(height) return 0.26 + (height - 0.26) * share end end
    local function skin(paint, rows) return shapes.loft { rows = rows, closed = true, crease = 60, paint = paint } end
    local fan = list.times(7, function(i)
        return { turn = { 0, 0, (i - 4) * 21 },
            shapes.extrude { outline = { { 0, 0 }, { 0.13, 0.66 }, { 0, 0.78 }, { -0.13, 0.66 } }, depth = 0.04,
                paint = i % 2 == 0 and "Cars A" or "Car trim" },
            bulbs { light = "Cars", points = { { 0, 0.8, 0 } }, channel = i, radius = 0.04 } }
    end)
    return {
        skin("Car trim", { contour(-0.4, level(0)), contour(-0.08, level(0.06)), contour(0.02, level(0.17)),
            contour(0, level(0.26)) }),
        skin("Cars A", { contour(0, level(0.26)), contour(0.03, rim(0.55)), contour(-0.03, rim(1)) }),
        skin("white", { contour(-0.03, rim(1)), contour(-0.1, rim(0.97)), contour(-0.14, level(0.13)) }),
        shapes.fill { outline = list.map(contour(-0.13, level(0)), function(p) return { p[1], p[3] } end),
            at = { 0, 0.14, 0 }, turn = { 90, 0, 0 }, paint = "rubber" },
        tube { path = contour(-0.03, rim(1.01)), closed = true, radius = 0.03, sides = 4, paint = "chrome" },
        shapes.sphere { radius = 1, sides = 12, scale = { 0.52, 0.2, 0.24 }, at = { 0, 0.58, 0.72 }, paint = "Cars A" },
        shapes.star { radius = 0.15, at = { 0, 0.43, 1 }, paint = "Car trim" },
        shapes.box { size = { 1.16, 0.3, 0.5 }, at = { 0, 0.29, -0.22 }, paint = "white" },
        shapes.mirror {
            { at = vector.add(seatAt, { seats.pitch / 2 - 0.02, 0, 0 }), seats.padded() },
            bulbs { light = "Cars", color = 2, channel = 1, points = { { 0.34, 0.44, 0.94 } }, radius = 0.07 },
        },
        { at = { 0, 0.86, -0.66 }, fan },
        ornaments.medallion { radius = 0.22, picture = "Decoration3", at = { 0, 0.7, -0.735 } },
    }
end

local function build(ride)
    ride:paint("Floor", { Floor = violet, ["Floor rays"] = "#6a2fb5", Column = crimson, Arms = "#f4f3ee" })
    ride:paint("Cars", { ["Cars A"] = crimson, ["Cars B"] = "#12b5c4", ["Car trim"] = gold })
    ride:light("Floor", { Floor = ride.design.bulbs })
    ride:light("Cars", { Cars = ride.design.bulbs })
    local deck = ride:stage { width = 17.6, depth = 17.6, corner = 4.6, slope = 6, wallHeight = 6 }
    ride:addSign { at = { 0, ride.wall.top + 3, deck.depth / 2 }, scale = 1.4,
        posts = (ride.wall.top + 3) / 1.4 }

    local incline = ride:part { name = "Incline", at = { 0, deck.heightAt { 0, 0, 0 }, 0 },
        turn = { -deck.slope, 0, 0 },
        shapes.footing("deck", shapes.cylinder { radius = floorRadius, height = 0.2, sides = 24 }),
        shapes.footing("blocked", shapes.cylinder { radius = 1.15, height = 4, sides = 8 }) }
    local floorPart = ride:part { name = "Dance floor", parent = incline, danceFloor(), centrepiece() }
    local crossPart = ride:part { name = "Cross", parent = floorPart, cross() }
    local carPart = ride:part { name = "Car", parent = crossPart, car() }

    local bar = ride:restraint(carPart, seats.lapBar(seatAt, 1.06))
    for _, side in ipairs { -1, 1 } do
        ride:seat(carPart, { at = vector.add(seatAt, { side * (seats.pitch / 2 - 0.02), 0, 0 }), restraint = bar })
    end
    local pivot = ride:hang(carPart, { axis = { 0, 1, 0 }, mass = 260, damper = 45, at = { 0, 0.5, -0.22 },
        size = { 1.4, 1, 1.5 } })
    ride:obstacle(carPart, 0.65)
    ride:vary(carPart, { "Cars A", "Cars B", "Cars A", "Cars B" })

    -- No two cars carry their weight in the same place, so each dances its own way.
    local weights = crossPart:add(RandomTransformTranslation { minTranslation = { -0.12, 0, -0.08 },
        maxTranslation = { 0.12, 0, 0.08 } })
    ride:clone(carPart, shapes.around(4, { radius = armLength, y = 0.42 }))
        :add(AssignClonesToWeightRandomizer { randomizer = weights })
    ride:clone(crossPart, shapes.around(4, { radius = crossRadius, y = 0.1, from = 135 }))
    ride.root:add(ClickToSpin { torqueToApplyOnClick = 420 })

    local turntable = ride:motor(floorPart, { id = "floor", type = "MAIN_ENGINE", rpm = 12, seconds = 5, creep = 0.05 })
    local crosses = ride:sharedMotor(crossPart, { id = "crosses", type = "CROSS_ENGINE", rpm = 26, seconds = 4,
        axis = { 0, -1, 0 } })
    local brake = ride:brake(BrakeRideElement { dampingWhenBrakeOn = 20000 },
        { hinges = { pivot }, standbyDamping = 8 })
    ride.program = BDRideAutomatic { mainEngineInput = turntable.input, gondolaEngineInput = crosses.input,
        brakeInput = brake.input }
end

return {
    id = "tango", name = "Tango", added = 20261226, theme = "ballroom", palette = { crimson, violet, gold },
    bulbs = { "#ffd489", "#ff3d7a" }, build = build,
}
