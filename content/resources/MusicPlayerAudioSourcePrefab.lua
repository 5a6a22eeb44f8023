-- Where a ride's songs and jingles come from. Both are timed in game time, so the pitch must follow that.
return Object "Loudspeakers" { position = { 0, 4, 0 }, require("kit.sounds").loudspeakers(), TimeAffectedSound {} }
