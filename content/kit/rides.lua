-- The rides of content/rides/, and how a scene gets one.
local Ride = require "kit.ride"
local list = require "kit.list"

local rides = {}

-- What each ride's file returns, sorted by file name. Nothing is built.
function rides.designs() return list.map(modules_in "rides", require) end

-- A new copy of a ride with all its fittings: its root object, and its description. The placement may have
-- `position`, `rotation`, another `id`, and a list of `fittings` in place of the usual ones.
function rides.place(name, placement)
    placement = placement or {}
    local ride = Ride.describe(require("rides." .. name), placement.id)
    for _, fit in ipairs(placement.fittings or require "kit.fittings") do fit(ride) end
    ride.root.position, ride.root.rotation = placement.position, placement.rotation
    return ride.root, ride
end

return rides
