-- The cash desk beside the entry, and the operator's booth beside the exit.
local bays = require "kit.stage.bays"
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local pieces = require "kit.stage.pieces"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local box, mount = shapes.box, shapes.mount

local sill = 1

-- A striped tent roof over a plan, with its eaves at y = 0.
local function roof(plan, rise)
    local slope = { { 1, 0 }, { 0.62, 0.28 }, { 0.28, 0.62 }, { 0, 1 } }
    local eaves = bays.closed(plan)
    local gores = list.map(bays.along(eaves, 0.4), function(bay, i)
        local paint = i % 2 == 0 and "Roofs" or "canvas"
        local rows = list.map(slope, function(step)
            return list.map({ bay.from, bay.to }, function(p)
                return { p[1] * step[1], rise * step[2], p[3] * step[1] }
            end)
        end)
        return {
            shapes.loft { rows = rows, paint = paint },
            { at = bay.at, turn = bay.turn, ornaments.scallop(bay.width, 0.26, paint) },
        }
    end)
    local ceiling = list.map(plan, function(p) return { p[1], p[3] } end)
    return {
        gores, mount { kind = "roofTop", at = { 0, rise - 0.08, 0 } },
        shapes.fill { outline = ceiling, turn = { -90, 0, 0 }, at = { 0, -0.01, 0 }, paint = "canvas" },
        shapes.tube { path = plan, closed = true, radius = 0.04, sides = 4, paint = "Trim" },
        shapes.bulbs { light = "Stage", spacing = 0.25, closed = true,
            path = list.map(plan, function(p) return { p[1] * 1.03, 0.04, p[3] * 1.03 } end) },
    }
end

-- A glazed kiosk on a plinth: { width, depth, height, plinth, open }. `open` is the number of the side without glass,
-- from 1 at -z.
local function kiosk(size)
    local plan, height = bays.plan(size.width, size.depth, 0.4), size.height
    local base = list.map(plan, function(p) return { p[1] * 1.04, p[3] * 1.04 } end)
    return {
        shapes.extrude { outline = base, depth = size.plinth, turn = { 90, 0, 0 }, at = { 0, size.plinth / 2, 0 },
            paint = "Frames" },
        shapes.tube { path = curves.level(base, size.plinth), closed = true, radius = 0.05, sides = 4, paint = "Trim" },
        shapes.footing("blocked", box { size = { size.width, size.plinth + height, size.depth },
            at = { 0, (size.plinth + height) / 2, 0 } }),
        { at = { 0, size.plinth, 0 },
            bays.build(bays.closed(plan), math.huge, function(bay, i)
                return {
                    box { size = { bay.width, sill, 0.06 }, at = { 0, sill / 2, 0.03 }, paint = "Panels" },
                    box { size = { bay.width + 0.04, 0.05, 0.14 }, at = { 0, sill, 0.02 }, paint = "Trim" },
                    box { size = { bay.width, 0.2, 0.06 }, at = { 0, height - 0.1, 0.03 }, paint = "Panels" },
                    shapes.rod { from = { bay.width / 2, 0, 0 }, to = { bay.width / 2, height, 0 }, radius = 0.04,
                        paint = "white" },
                    i == size.open and {} or box { size = { bay.width, height - sill - 0.2, 0.01 },
                        at = { 0, (height + sill - 0.2) / 2, 0.03 }, paint = "glass" },
                    i % 2 == 0 and shapes.star { radius = 0.17, at = { 0, sill / 2, 0 }, paint = "Trim" } or {},
                }
            end),
            { at = { 0, height, 0 }, roof(bays.plan(size.width + 0.44, size.depth + 0.44, 0.53), 1) } },
    }
end

local function cashDesk(ride, deck)
    local corner = deck.plan[1]
    return ride:part {
        name = "Cash desk", at = { corner[1] - 2.1, 0, corner[3] - 0.5 },
        kiosk { width = 2.4, depth = 1.9, height = 2.3, plinth = 0.12, open = 1 },
        shapes.fill { outline = curves.rounded(1.5, 0.75, 0.08), at = { 0, 0.6, -0.965 }, paint = "CashDesk" },
        box { size = { 1.6, 0.05, 0.7 }, bevel = 0.02, at = { 0, 1.15, -0.85 }, paint = "white" },
        box { size = { 0.36, 0.22, 0.3 }, bevel = 0.04, at = { 0.4, 1.28, -0.68 }, paint = "iron" },
        mount { kind = "cashier", at = { 0, 0.12, -0.1 }, turn = { 0, 180, 0 } },
        mount { kind = "lantern", at = { 0, 2, -0.3 }, range = 4.5 },
        mount { kind = "customer", at = { 0, 0, -1.7 } },
    }
end

-- In the booth's right side, with a ladder up to it.
local function door(floor)
    local rungs = math.ceil(floor / 0.28)
    local window = { { -0.28, 0.1 }, { 0.28, 0.1 }, { 0.28, 0.85 }, { -0.28, 0.85 } }
    local function side(z) return shapes.rod { from = { 0.6, 0, z }, to = { 0.1, floor + 0.9, z }, radius = 0.025 } end
    return {
        at = { 1.5, 0, 0 }, paint = "chrome", side(-0.36), side(0.36),
        list.times(rungs, function(i)
            local y = floor * i / rungs
            return box { size = { 0.2, 0.03, 0.7 }, at = { 0.6 - 0.5 * y / (floor + 0.9), y, 0 } }
        end),
        shapes.extrude { outline = curves.rounded(0.8, 2, 0.08), holes = { window },
            depth = 0.1, at = { 0, floor + 1, 0 }, turn = { 0, 90, 0 }, paint = "white" },
    }
end

-- Its +z looks at the ride. The desk leaves 2 m by 0.7 m for the console. It stands off the front's right corner, or
-- with `deck.booth` "front" in the middle of the front, square to the ride.
local function booth(ride, deck)
    local front = deck.booth == "front"
    local edge = front and { 0, 0, -deck.depth / 2 } or vector.lerp(deck.plan[2], deck.plan[3], 0.5)
    local floor = deck.heightAt(edge) + 0.1
    local heading = front and 180 or 135
    return ride:part {
        name = "Booth", at = vector.add(edge, vector.polar(1.35, heading)), turn = { 0, heading - 180, 0 },
        kiosk { width = 3, depth = 2.3, height = 3, plinth = floor, open = 5 },
        door(floor),
        bays.build(bays.closed(bays.plan(3.13, 2.4, 0.42)), 0.75, function()
            return shapes.star { radius = 0.2, at = { 0, floor - 0.4, 0 }, paint = "Trim" }
        end),
        shapes.fill { outline = curves.rounded(1.6, 0.8, 0.08), at = { 0, floor + 0.5, -1.165 }, paint = "CashDesk" },
        { at = { 0, floor, 0 },
            box { size = { 2.1, 0.8, 0.6 }, at = { 0, 0.4, 0.76 }, paint = "iron" },
            box { size = { 2.2, 0.04, 0.76 }, bevel = 0.015, at = { 0, 0.82, 0.7 }, paint = "#c9b79a" },
            mount { kind = "console", at = { 0, 0.84, 0.68 } },
            mount { kind = "operator", at = { 0, 1.6, 0 } },
            mount { kind = "boothLight", at = { 0, 2.6, 0.2 }, range = 4.5 },
            mount { kind = "horn", at = { 0, 3.1, 1.2 } } },
    }
end

return function(ride, deck)
    ride.cashDesk = { object = cashDesk(ride, deck) }
    ride.booth = { object = booth(ride, deck) }
    for _, top in ipairs(ride:mountsFor "roofTop") do
        ride:slot { group = "Ornaments", name = "Roof figures", parent = top.object, required = true,
            pieces = pieces.roofFigures() }
    end
end
