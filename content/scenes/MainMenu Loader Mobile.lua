-- Sets up what lasts for the whole run, and plays the intro.
local night = require("flow.emblem").night

local player = ClipPlayer {}
return {
    require "flow.lasting",
    Object "Intro" {
        Camera { clear = "Color", background = night }, player,
        MoviePlayer { videoPlayer = player, nextScene = "AfterIntro",
            videoClips = { { backgroundColor = night, videoClip = require "flow.intro" } } },
    },
}
