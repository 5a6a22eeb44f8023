-- The ground round a ticket's ride, which stands at the origin.
local square = require "kit.park.square"

return {
    square.grounds(),
    Object "Loaders" { LoadSettingsAtStart {}, LoadBackgroundScene { SceneToLoad = "Surroundings" } },
}
