-- A ride as the neighbour of a ticket's ride.
return { (require("kit.rides").place(..., require("kit.park.plots").secondRide)) }
