-- A ride as its ticket starts it. The sky, the display and the ground join it by themselves.
local root, ride = require("kit.rides").place(...)

return {
    root,
    Object "Ticket" { IsolatedRideTestMode {}, SecondRideBlacklist { _blacklistedIds = { ride.id } } },
    Object "Game speed" { TimeFactorizing {} },
}
