-- The painted back wall: arched panels along the deck's three rear edges, with one picture across them all.
local bays = require "kit.stage.bays"
local curves = require "kit.curves"
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local pieces = require "kit.stage.pieces"
local shapes = require "kit.shapes"
local vector = require "kit.vector"

local panelWidth, archRise = 2.4, 0.7

return function(ride, deck)
    local plan, height = deck.plan, deck.wallHeight
    local path = { plan[7], plan[6], plan[5], plan[4] }
    local base, length, covered = deck.heightAt(plan[7]), 0, 0
    for i = 2, #path do length = length + vector.distance(path[i - 1], path[i]) end

    local panels = bays.build(path, panelWidth, function(bay, i, count)
        local x, from = bay.width / 2, covered / length
        covered = covered + bay.width
        local top = height * (1 - 0.16 * ((2 * i - count - 1) / (count - 1)) ^ 2)
        local arch = curves.arc(0, top - archRise, bay.width, 2 * archRise, -90, 90, 10)
        local outline = list.join(arch, { { x, 0 }, { -x, 0 } })
        local function stanchion(side)
            return shapes.box { size = { 0.1, base + top - archRise, 0.16 }, paint = "white",
                at = { side * x, (top - archRise - base) / 2, 0.16 } }
        end
        return {
            at = { 0, base, 0 },
            shapes.fill { outline = outline, at = { 0, 0, -0.02 }, paint = "Wall", uvFrom = { from, 0 },
                uvTo = { covered / length, top / height } },
            shapes.extrude { outline = outline, depth = 0.08, at = { 0, 0, 0.04 }, paint = "Panels" },
            shapes.beam { path = curves.upright(arch), size = { 0.2, 0.2 }, up = { 0, 0, 1 }, paint = "Trim" },
            shapes.bulbs { light = "Wall", color = i % 2 + 1, path = curves.upright(arch, -0.13), spacing = 0.26 },
            shapes.rod { from = { 0, top, 0 }, to = { 0, top + 0.3, 0 }, radius = 0.03, paint = "brass" },
            shapes.star { radius = 0.3, at = { 0, top + 0.45, 0 }, paint = "brass" },
            ornaments.cageLight({ 0, top - 0.45, -0.02 }, i % 2),
            stanchion(-0.95), stanchion(0.95),
            shapes.star { radius = 0.6, depth = 0.2, at = { 0, top - 1.3, 0.08 }, paint = "Trim" },
            list.map({ -x, x }, function(foot)
                return shapes.rod { from = { foot, 0.2, 0.16 }, to = { -foot, top / 2, 0.16 }, radius = 0.03,
                    sides = 4 }
            end),
            shapes.footing("blocked", shapes.box { size = { bay.width, top, 0.2 }, at = { 0, top / 2, 0 } }),
        }
    end)

    local function pillarTop(i) return base + height * ((i == 1 or i == #path) and 0.84 or 0.97) end
    local pillars = list.map(path, function(corner, i)
        local top = pillarTop(i)
        local inwards = vector.scale(corner, 1 - 0.24 / vector.distance(corner, { 0, 0, 0 }))
        return {
            { at = corner,
                shapes.cylinder { radius = 0.19, height = top, sides = 10, at = { 0, top / 2, 0 }, paint = "Frames" },
                ornaments.finial({ 0, top, 0 }, 0.9) },
            shapes.bulbs { light = "Wall", spacing = 0.28, path = { vector.add(inwards, { 0, base + 0.8, 0 }),
                vector.add(inwards, { 0, top, 0 }) } },
        }
    end)
    ride.wall = { object = ride:part { name = "Back wall", panels, pillars }, top = base + height }
    for i, corner in ipairs(path) do
        ride:slot { group = "Ornaments", name = "Toppers", parent = ride.wall.object,
            at = { corner[1], pillarTop(i) + 0.6, corner[3] },
            pieces = pieces.toppers(i % 2 == 0 and "Roofs" or "Trim") }
    end
end
