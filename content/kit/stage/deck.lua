-- The deck: its floor, the painted skirt below, the railings, and the two flights of steps.
local bays = require "kit.stage.bays"
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local box, bulbs, extrude, mirror, rod, tube = shapes.box, shapes.bulbs, shapes.extrude, shapes.mirror, shapes.rod,
    shapes.tube

local stepsWidth, tread, highestRise, railHeight = 1.8, 0.32, 0.18, 1.05

local function floor(deck)
    local outline = list.map(deck.plan, function(p) return { p[1], p[3] / vector.cos(deck.slope) } end)
    local holes = deck.opening
        and { type(deck.opening) == "table" and deck.opening or curves.circle(deck.opening, 48) }
    local slab = { at = { 0, deck.heightAt { 0, 0, 0 }, 0 }, turn = { 90 - deck.slope, 0, 0 },
        extrude { outline = outline, holes = holes, depth = 0.1, at = { 0, 0, 0.05 }, paint = "treadPlate",
            uvTo = { deck.width / 2, deck.depth / 2 } } }
    return { slab, shapes.footing("deck", slab) }
end

local function skirt(deck)
    local edge = list.map(deck.plan, function(p) return { p[1] * 1.004, deck.heightAt(p) - 0.1, p[3] * 1.004 } end)
    local lights = list.map(edge, function(p) return { p[1] * 1.009, p[2], p[3] * 1.009 } end)
    return {
        bays.build(bays.closed(deck.plan), 1.5, function(bay, i)
            local x, left, right = bay.width / 2, deck.heightAt(bay.from) - 0.1, deck.heightAt(bay.to) - 0.1
            local height = math.min(left, right) - 0.1
            local radius, middle = math.min(height * 0.38, 0.5), { 0, height / 2 + 0.02, -0.03 }
            local function panel(inset)
                return { { inset - x, inset }, { x - inset, inset }, { x - inset, right - 0.08 - inset },
                    { inset - x, left - 0.08 - inset } }
            end
            return {
                shapes.fill { outline = panel(0), paint = "Trim" },
                extrude { outline = panel(0.05), depth = 0.06, paint = "Panels" },
                shapes.footing("blocked", box { size = { bay.width, height, 0.1 }, at = { 0, height / 2, 0.1 } }),
                i % 2 == 0 and shapes.star { radius = radius, at = middle, paint = "Trim" }
                    or ornaments.medallion { radius = radius, at = middle, picture = "Decoration" .. i % 3 + 1 },
            }
        end),
        shapes.sweep { section = curves.rounded(0.1, 0.24, 0.03, 1), path = edge, closed = true, paint = "Frames" },
        bulbs { light = "Stage", path = lights, closed = true, spacing = 0.42 },
    }
end

local function railing(deck, path)
    return bays.build(path, 1.5, function(bay)
        local x, left, right = bay.width / 2, deck.heightAt(bay.from), deck.heightAt(bay.to)
        local function at(along, y) return { along * x, (left + right + along * (right - left)) / 2 + y, 0.08 } end
        local function post(side) return rod { from = at(side, 0), to = at(side, railHeight), radius = 0.028 } end
        local rays = list.map({ { -0.97, 0.6 }, { -0.8, 1.05 }, { -0.27, 1.05 }, { 0.27, 1.05 }, { 0.8, 1.05 },
            { 0.97, 0.6 } }, function(tip)
            return tube { path = { at(0, 0.16), at(tip[1], tip[2]) }, radius = 0.013, sides = 3, capped = false }
        end)
        return {
            paint = "white", post(-0.97), post(0.97), rays,
            rod { from = at(-1, railHeight), to = at(1, railHeight), radius = 0.035, paint = "chrome" },
            rod { from = at(-1, 0.14), to = at(1, 0.14), radius = 0.02, sides = 4 },
            extrude { outline = curves.arc(0, 0, 0.6, 0.6, -90, 90, 6), depth = 0.04, at = at(0, 0.15),
                turn = { 0, 0, math.deg(math.atan(right - left, bay.width)) }, paint = "Trim" },
            shapes.footing("blocked", box { size = { bay.width, 1.2, 0.12 }, at = at(0, 0.6) }),
        }
    end)
end

-- Over the top of a flight, with an arrow that shows the way: up for the entry, down for the exit.
local function gate(area)
    local x = stepsWidth / 2 + 0.06
    local arch = list.join({ { -x, 0 } }, curves.arc(0, 2.2, 2 * x, 1.3, -90, 90, 10), { { x, 0 } })
    local arrow = { { 0, 0.19 }, { 0.18, 0 }, { 0.07, 0 }, { 0.07, -0.17 }, { -0.07, -0.17 }, { -0.07, 0 },
        { -0.18, 0 } }
    return {
        shapes.beam { path = curves.upright(arch), size = { 0.13, 0.13 }, up = { 0, 0, 1 }, paint = "Frames" },
        bulbs { light = "Stage", color = 2, path = curves.upright(arch, -0.09), spacing = 0.26 },
        { at = { 0, 3.15, 0 }, turn = { 0, 0, area == "entry" and 0 or 180 },
            extrude { outline = curves.circle(0.33, 16), depth = 0.08, paint = "white" },
            extrude { outline = curves.circle(0.28, 16), depth = 0.1,
                paint = area == "entry" and "#17a34a" or "#d92b2b" },
            extrude { outline = arrow, depth = 0.12, paint = "white" } },
    }
end

-- A flight that runs down along -z from the deck's front edge at `x`.
local function steps(ride, deck, area, x)
    local count = math.ceil(deck.height / highestRise)
    local rise, run, side = deck.height / count, (count - 1) * tread, stepsWidth / 2 + 0.06
    local treads, nosings = {}, {}
    for i = 1, count - 1 do
        local top, z = deck.height - i * rise, -i * tread
        treads[i] = box { size = { stepsWidth, top, tread }, at = { 0, top / 2, z + tread / 2 } }
        nosings[i] = box { size = { stepsWidth, 0.04, 0.06 }, at = { 0, top - 0.015, z + 0.02 }, paint = "Trim" }
    end
    local cheek = { { 0, 0 }, { 0, deck.height + 0.1 }, { -run - 0.1, rise + 0.1 }, { -run - 0.1, 0 } }
    local top, foot = { side, deck.height + railHeight, 0 }, { side, rise + railHeight, -run }
    local object = ride:part {
        name = area == "entry" and "Entry steps" or "Exit steps", at = { x, 0, -deck.depth / 2 },
        { paint = "aluminium", treads }, nosings, shapes.footing(area, treads),
        { at = { 0, deck.height, 0.05 }, gate(area) },
        mirror {
            extrude { outline = cheek, depth = 0.1, at = { side, 0, 0 }, turn = { 0, -90, 0 }, paint = "Panels" },
            tube { path = { top, foot, { side, rise, -run } }, radius = 0.03, sides = 6, paint = "chrome" },
            rod { from = vector.add(top, { 0, -0.48, 0 }), to = vector.add(foot, { 0, -0.48, 0 }), radius = 0.018,
                paint = "white" },
            ornaments.finial(foot, 0.22),
            shapes.footing("blocked", box { size = { 0.1, top[2], run }, at = { side, top[2] / 2, -run / 2 } }),
        },
    }
    return { object = object, width = stepsWidth, rise = rise, top = { x, deck.height, 0.6 - deck.depth / 2 },
        foot = { x, 0, -deck.depth / 2 - run - 0.6 } }
end

return function(ride, deck)
    local plan, front = deck.plan, -deck.depth / 2
    local x = plan[2][1] - stepsWidth / 2 - 0.12
    local between = x - stepsWidth / 2 - 0.12
    deck.object = ride:part {
        name = "Deck", floor(deck), skirt(deck),
        railing(deck, { plan[7], plan[8], plan[1] }),
        railing(deck, { { -between, 0, front }, { between, 0, front } }),
        railing(deck, { plan[2], plan[3], plan[4] }),
    }
    ride.steps = { entry = steps(ride, deck, "entry", -x), exit = steps(ride, deck, "exit", x) }
end
