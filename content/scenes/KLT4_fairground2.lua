-- The ground round a ticket's ride, which stands at the origin.
local list = require "kit.list"
local square = require "kit.park.square"

local neighbours = list.map(require "kit.catalogue", function(ride)
    return { sceneName = ride.secondRideScene, id = ride.id }
end)

return {
    square.grounds(),
    square.site:crowd(),
    require "kit.park.business" (),
    require "kit.fireworks" { position = { 8, 0, 62 } },
    Object "Loaders" {
        LoadSecondRide { secondRideSpecs = neighbours },
        LoadBackgroundScene { SceneToLoad = "Surroundings" },
    },
}
