-- Puts `ride.program` on the root, with the engine switches that it turns on.
return function(ride)
    local program = ride.root:add(ride.program)
    program.activatables = {}
    for _, control in ipairs(ride.controls) do program.activatables[#program.activatables + 1] = control.switch end
    if ride.parking then program.parkingCoordinator = ride.parking end
end
