-- The square round a ride at the origin, without people, sky or sun: for the menu and the VR scenes.
local square = require "kit.park.square"

return function() return { square.grounds(), square.surroundings() } end
