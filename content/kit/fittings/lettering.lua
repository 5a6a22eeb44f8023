-- The ride's name in solid letters on its sign.
return function(ride)
    local face = Material { name = "Letters", shader = "Emissive Color", color = "#fff3d0", emissionGain = 0.3 }
    local side = Material { name = "Letter sides", color = ride.design.palette[3] }
    for _, mount in ipairs(ride:mountsFor "lettering") do
        local size = math.min(mount.size[2] * 0.9, mount.size[1] / #ride.name * 2.1)
        mount.object:add(Object "Name" { position = { 0, 0, -0.1 * size },
            ExtrudedText { font = "fonts/Lobster", text = ride.name, size = size, bevel = 0.02,
                materials = { face, side, side } } })
    end
end
