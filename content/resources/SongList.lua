return ClipList { clipsList = require("kit.list").map(
    { "Full Throttle", "Mirror Ball", "Bumper Car Boogie", "Beer Tent Polka", "Carousel Waltz" },
    function(name) return { myClip = "sound/songs/" .. name } end) }
