-- Fog, a flame, a firework and a fan of laser beams.
local particles = require "kit.particles"

local steel = Material { color = "#30343C", metallic = 0.6 }
local function device(name, position, rotation, ...)
    return Object(name) {
        position = position,
        MeshRenderer { material = steel, mesh = Box { size = { 0.6, 0.4, 0.6 }, bevel = 0.05 } },
        Object "Nozzle" { position = { 0, 0.2, 0 }, rotation = rotation, ... },
    }
end

local fan = {}
local beam = particles.laser_material()
for i = 1, 9 do
    fan[i] = Object "Beam" {
        rotation = { 0, (i - 5) * 7, 0 },
        LineRenderer {
            material = beam, points = { { 0, 0, 0 }, { 0, 0, 30 } },
            startWidth = 0.05, endWidth = 0.05, startColor = "#30FF60", endColor = "#30FF6000",
        },
    }
end

return {
    device("Fog", { 4.2, 0.2, -5.5 }, { -8, 15, 0 }, particles.fog()),
    device("Flame", { -5.2, 0.2, -3 }, { -90, 0, 0 }, particles.flame(), particles.smoke()),
    device("Laser", { 7, 0.2, 6 }, { -70, 0, 0 }, fan),
    Object "Firework" {
        position = { -20, 0, 70 },
        particles.firework {
            colours = { "#FF4060", "#FFD040" }, glitter = true, flight = 1.2,
            rocket = { playOnEnable = true, loop = true, duration = 2.5, startSpeed = 25 },
        },
    },
}
