-- Methods of a ride for all that stands still round its machine. The public stands towards -z.
local bays = require "kit.stage.bays"
local colors = require "kit.colors"
local list = require "kit.list"
local vector = require "kit.vector"

local builders = { require "kit.stage.deck", require "kit.stage.wall", require "kit.stage.huts",
    require "kit.stage.rig" }

local Ride = { addSign = require "kit.stage.sign", addPodium = require "kit.stage.podium" }

local defaults = { height = 0.9, slope = 0, wallHeight = 5.2, focus = 2.5 }

-- Deck, steps, back wall, cash desk, booth and masts, in the ride's palette. The settings are:
--   width, depth, corner   the deck's plan, a rectangle with its corners cut off; leave 7 m of its front edge
--   height, slope          of the deck at its front edge, and the degrees by which it rises to the back
--   opening                the radius or the outline of a hole in its middle, for a podium
--   wallHeight             the picture is four times as wide as high
--   focus                  the height at which the floodlights aim
--   booth                  "front" stands it in the middle of the front, where a swing's legs leave the view clear
function Ride:stage(settings)
    local main, second, accent = table.unpack(self.design.palette)
    local warm, colored = table.unpack(self.design.bulbs)
    self:paint("Stage", { Panels = { colors.dim(main, 0.68), main }, Frames = second, Trim = accent, Roofs = main })
    local board = self.design.board or second
    self:paint("Sign", { Board = { colors.dim(board, 0.6), board } })
    self:light("Stage", { Stage = { warm, colored }, Wall = { warm, colored } })
    self:light("Sign", { Sign = { warm, colored } })

    local deck = list.merge(defaults, settings, { plan = bays.plan(settings.width, settings.depth, settings.corner) })
    function deck.heightAt(point) return deck.height + (point[3] + deck.depth / 2) * vector.tan(deck.slope) end
    self.deck = deck
    for _, build in ipairs(builders) do build(self, deck) end
    return deck
end

return Ride
