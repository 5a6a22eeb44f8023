-- The ride's sign: a board in a ring of bulbs, with room for two lines of ten letters. It faces -z.
local curves = require "kit.curves"
local list = require "kit.list"
local pieces = require "kit.stage.pieces"
local shapes = require "kit.shapes"
local vector = require "kit.vector"

local width, height = 5.6, 2.3

-- An oval with full shoulders, `grow` larger than the board.
local function cartouche(grow)
    local function full(value) return (value < 0 and -1 or 1) * math.abs(value) ^ 0.62 end
    return list.times(40, function(i)
        return { (width / 2 + grow) * full(vector.sin(i * 9)), (height / 2 + grow) * full(vector.cos(i * 9)) }
    end)
end

-- `place` is { parent, at, turn, scale, posts }; `posts` is the length of two lattice legs below the board's middle.
return function(ride, place)
    local legs = place.posts and shapes.mirror(shapes.lattice { from = { 1.7, -place.posts, 0.36 },
        to = { 1.7, 0.6, 0.36 }, size = 0.36, paint = "white" })
    local object = ride:part {
        name = "Sign", parent = place.parent, at = place.at, turn = place.turn, scale = place.scale,
        shapes.extrude { outline = cartouche(0.02), depth = 0.2, paint = "Board" },
        shapes.extrude { outline = cartouche(0.26), holes = { cartouche(0) }, depth = 0.32, bevel = 0.04,
            paint = "Trim" },
        shapes.bulbs { light = "Sign", path = curves.upright(cartouche(0.13), -0.19), closed = true, spacing = 0.24,
            radius = 0.06 },
        legs or {},
        shapes.mount { kind = "lantern", at = { 0, 0.3, -2.2 }, range = 7 },
        shapes.mount { kind = "lettering", at = { 0, 0, -0.1 }, size = { width - 0.7, height - 0.4 } },
    }
    ride:slot { group = "Sign", name = "Crest", parent = object, pieces = pieces.crests() }
    ride.sign = { object = object }
end
