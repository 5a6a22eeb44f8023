-- Puts `ride.program` on the root, with the engine switches that it turns on. A ride that parks, but whose
-- program only lets it run out, says `ride.programParks = false`.
return function(ride)
    local program = ride.root:add(ride.program)
    program.activatables = {}
    for _, control in ipairs(ride.controls) do program.activatables[#program.activatables + 1] = control.switch end
    if ride.parking and ride.programParks ~= false then program.parkingCoordinator = ride.parking end
end
