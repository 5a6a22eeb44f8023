-- The running-light programs, for four channels. A light begins with the second. Their names are shown as they
-- stand, so they are words that every language knows.

-- `pattern` is a row of slots, each lasting `step` seconds. It is played `times` times in a pass, so that all passes
-- are about as long.
local function program(name, step, times, pattern)
    local slots = {}
    for _ = 1, times do
        for slot in pattern:gmatch "%S+" do table.insert(slots, { slotDescription = slot, waitTime = step }) end
    end
    return RunningLightProgramObject { programName = name, programDefinition = slots }
end

return RunningLightProgramsObject {
    program("Gala", 2, 1, "1111"),
    program("Broadway", 0.14, 4, "0111 1011 1101 1110"),
    program("Parade", 0.13, 4, "1100 0110 0011 1001"),
    program("Polka", 0.35, 3, "1010 0101"),
    program("Crescendo", 0.16, 2, "1000 1100 1110 1111 1111 1111"),
    program("Retro", 0.13, 4, "1110 1101 1011 0111"),
    program("Ping-Pong", 0.15, 2, "1100 0110 0011 0011 0110 1100"),
    program("Domino", 0.13, 2, "1111 1111 0111 0011 0001 1000 1100 1110"),
    program("Meteor", 0.09, 5, "1000 0100 0010 0001"),
    program("Tremolo", 0.09, 2, "1111 1010 1111 1010 1111 1111 1111 0101 1111 0101 1111 1111"),
    program("Disco", 0.17, 1, "1011 0110 1101 0011 1110 0101 1001 0111 1100 1011 1010 0111"),
    program("Finale", 0.2, 1, "1100 0011 1100 0011 1111 1111 0000 1111 1111 1111"),
}
