-- A ticket for each ride. A ride's file may give `added`, a date like 20270131, to stand first in the ticket list.
return RideTicketDataPackage(require("kit.list").map(require "kit.catalogue", function(ride)
    return RideTicketData {
        productId = "org.showman.ticket." .. ride.id, rideName = ride.name, rideScene = ride.ticketScene,
        creationDate = ride.design.added, previewImagePaths = ride.previews,
        backgroundColor = ride.color, patternColor = ride.patternColor,
        patternDesign = "art/menu/rays", patternTile = ride.pattern,
    }
end))
