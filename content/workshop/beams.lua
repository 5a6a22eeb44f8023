-- Two turning spot lights on towers: a patterned beam onto the ground, and a plain one into the sky.
local steel = Material { color = "#EEEEEA" }
local tower = Truss { length = 6, size = 0.5, bays = 8 }
local housing = Cylinder { radius = 0.16, topRadius = 0.24, height = 0.5, position = { 0, 0, -0.1 }, rotation = { 90, 0, 0 } }

local function spot(name, position, aim, light)
    light.type = "Spot"
    return Object(name) {
        position = position,
        MeshRenderer { mesh = tower, material = steel },
        Object "Head" {
            position = { 0, 6.3, 0 }, rotation = aim,
            Spinner { degreesPerSecond = { 0, 0, 30 } },
            MeshRenderer { mesh = housing, material = Material { color = "#22242A" } },
            Bulbs { points = { { 0, 0, 0.17 } }, radius = 0.14,
                    material = Material { shader = "Emissive Color", color = light.color } },
            Light(light),
        },
    }
end

return {
    spot("Patterned beam", { -10, 0, 1 }, { 44, 148, 0 },
         { color = "#50C8FF", intensity = 4, range = 18, spotAngle = 32, beam = 1, cookie = "art/workshop/dots" }),
    spot("Plain beam", { 10, 0, 1 }, { -50, -70, 0 },
         { color = "#FF50C8", intensity = 4, range = 28, spotAngle = 14, beam = 1 }),
}
