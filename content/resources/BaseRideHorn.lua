return Object "Horn" { require("kit.sounds").source(90, { clip = "sound/machines/horn", volume = 0.6 }) }
