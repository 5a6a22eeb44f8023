-- Firebird's twin in the colours of ice.
local firebird = require "rides.firebird"

local function build(ride)
    local parts = firebird.machine(ride)
    parts.podium.position = { 0, ride.deck.height - 0.9, 0 }
    local swing = ride:control(parts.arm, parts.swing, { id = "arm", type = "ARM", seconds = 4 })
    ride:motor(parts.cross, { id = "cross", type = "CROSS_ENGINE", rpm = 9, seconds = 3 }).input._inputValue = 1
    parts.swing.constraintThatAllowsLoop = ride:condition(DebugRideConstraint {})
    ride.program = FLRideAutomatic_KLT4Platz { armEngineInput = swing.input,
        loop = parts.swing.constraintThatAllowsLoop }
end

return {
    id = "frostbird", name = "Frostbird", theme = "winter", palette = { "#1668e0", "#101f52", "#bff4ff" },
    bulbs = { "#e8f6ff", "#38b8ff" }, build = build,
}
