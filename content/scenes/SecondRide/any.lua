-- A ride as the neighbour of a ticket's ride.
local root, ride = require("kit.rides").place(..., require("kit.park.plots").secondRide)
require "kit.park.distant" (ride)

return { root }
