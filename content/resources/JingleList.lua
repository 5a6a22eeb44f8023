-- In the order of their keys, which is that of a ride from boarding to the end.
return ClipList { clipsList = require("kit.list").map({
    "Roll up", "All aboard", "Hold tight", "Countdown", "Faster", "Backwards", "Turbo", "Siren", "Drum roll", "Fanfare",
    "Ta-da", "Thank you",
}, function(name) return { myClip = "sound/jingles/" .. name } end) }
