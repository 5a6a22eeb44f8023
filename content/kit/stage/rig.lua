-- Four lattice masts with floodlights and loudspeakers, and the places for the show's devices.
local list = require "kit.list"
local ornaments = require "kit.ornaments"
local shapes = require "kit.shapes"
local vector = require "kit.vector"
local box, mount = shapes.box, shapes.mount

local mastHeight = 4.6

local function loudspeaker(at)
    local function cone(y, radius)
        return shapes.lathe { profile = { { radius, 0 }, { radius * 0.9, 0.02 }, { 0, 0.005 } }, sides = 10,
            at = { 0, y, 0.2 }, turn = { 90, 0, 0 }, paint = "iron" }
    end
    return { at = at, turn = { 12, 0, 0 }, box { size = { 0.48, 0.8, 0.4 }, bevel = 0.03, paint = "rubber" },
        cone(-0.14, 0.19), cone(0.22, 0.1), mount { kind = "speaker", at = { 0, 0, 0.2 } } }
end

-- Stands just outside a corner of the deck, with +z towards the ride.
local function mast(deck, corner, withSpeaker)
    local reach = vector.distance(corner, { 0, 0, 0 }) + 0.55
    local at, top = vector.polar(reach, vector.aim({ 0, 0, 0 }, corner)[2]), deck.heightAt(corner) + mastHeight
    -- The two groups light the ride from either side, so that two colours model it and do not just mix.
    local function floodlight(x, height, beam)
        return mount { kind = "floodlight", group = at[1] < 0 and 0 or 1, at = { x, top - 0.32, 0.1 },
            aim = { 0, height, reach }, beam = beam }
    end
    return {
        at = at, turn = vector.aim(at, { 0, 0, 0 }),
        box { size = { 0.7, 0.1, 0.7 }, at = { 0, 0.05, 0 }, paint = "iron" },
        shapes.lattice { from = { 0, 0, 0 }, to = { 0, top, 0 }, size = 0.34, paint = "white" },
        box { size = { 1.6, 0.08, 0.4 }, at = { 0, top, 0 }, paint = "white" },
        floodlight(-0.55, deck.height - 1), floodlight(0.55, deck.focus * 1.6, 0.15),
        list.times(3, function(i) return ornaments.cageLight({ 0, top + 0.3 - 0.8 * i, -0.17 }, i % 2) end),
        mount { kind = "movingHead", at = { 0, top + 0.04, 0 } },
        withSpeaker and { loudspeaker { 0, top - 1.5, 0.38 }, ornaments.pennant({ 0.74, top, -0.14 }, 1.7, "Roofs") }
            or {},
        shapes.footing("blocked", box { size = { 0.6, top, 0.6 }, at = { 0, top / 2, 0 } }),
    }
end

return function(ride, deck)
    local plan = deck.plan
    local function onDeck(point, share, y)
        local at = vector.scale(point, share)
        return { at[1], deck.heightAt(at) + y, at[3] }
    end
    local back, front = vector.lerp(plan[5], plan[6], 0.5), vector.lerp(plan[1], plan[2], 0.5)
    local devices = {
        mount { kind = "confetti", at = onDeck(front, 0.96, 0), turn = { -65, 0, 0 } },
        shapes.mirror(mount { kind = "lantern", at = vector.add(plan[2], { 0, 3, -3.5 }), range = 11 }),
    }
    for _, wing in ipairs { { plan[5], plan[4] }, { plan[6], plan[7] } } do
        local corner, tip = table.unpack(wing)
        local fog = onDeck(vector.lerp(corner, back, 0.25), 0.94, 0.15)
        local laser = onDeck(corner, 0.96, deck.wallHeight * 0.8)
        devices[#devices + 1] = {
            mount { kind = "fog", at = fog, aim = { fog[1] * 1.2, fog[2], 0 } },
            mount { kind = "laser", at = laser, aim = { 0, laser[2], 0 } },
            mount { kind = "flame", at = onDeck(vector.lerp(corner, tip, 0.55), 1.04, deck.wallHeight * 0.9 - 0.6),
                turn = { -90, 0, 0 } },
        }
    end
    ride:part { name = "Rig", devices, mast(deck, plan[8], true), mast(deck, plan[3], true),
        mast(deck, vector.lerp(plan[7], plan[8], 0.08)), mast(deck, vector.lerp(plan[4], plan[3], 0.08)) }
end
