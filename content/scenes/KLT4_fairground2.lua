-- The ground round a ticket's ride, which stands at the origin.
local square = require "kit.park.square"

return {
    square.grounds(),
    require "kit.fireworks" { position = { 8, 9, 62 } },
    Object "Loaders" { LoadSettingsAtStart {}, LoadBackgroundScene { SceneToLoad = "Surroundings" } },
}
