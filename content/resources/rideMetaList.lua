-- The rides of the walking fairground, each with the place where a teleport puts the player.
local plots = require "kit.park.plots"

return RideMetaObjectList(require("kit.list").map(require "kit.catalogue", function(ride)
    local position, rotation = plots.spawnOf(ride.id)
    return RideMetaObject { rideName = ride.name, previewImage = ride.previews[1], spawnPosition = position,
        spawnRotation = rotation }
end))
