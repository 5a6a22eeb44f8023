-- A rotor that climbs a mast, for trying out the recording and replay of ride commands with the row of buttons.
-- It is a page of the tools, and shows when its tab is chosen.
local paint = Material { smoothness = 0.7 }
local engine, lift = SimpleFloatValueProvider { minValue = -1 }, SimpleBoolValueProvider {}

local function painted(shapes)
    return MeshRenderer { material = paint, mesh = Mesh(shapes) }
end

local rotor = { Cylinder { radius = 0.3, height = 0.5, color = "#F2B233" } }
for i, color in ipairs { "#D22B35", "#148C96", "#D22B35", "#148C96" } do
    local x, z = math.sin(i * math.pi / 2), math.cos(i * math.pi / 2)
    local turn = { 0, 90 * i, 0 }
    rotor[#rotor + 1] = {
        Box { size = { 0.1, 0.1, 1 }, position = { 0.7 * x, 0, 0.7 * z }, rotation = turn, color = "#F6EEDC" },
        Box { size = { 0.7, 0.4, 0.45 }, bevel = 0.1, position = { 1.3 * x, 0, 1.3 * z }, rotation = turn, color = color },
    }
end

return Object "RecordingRig" {
    active = false, position = { -5, 0, -7 }, ObjectSwitch {},
    TestAutomatic { engineInput = engine, liftInput = lift },
    painted {
        Cylinder { radius = 0.9, height = 0.3, position = { 0, 0.15, 0 }, color = "#3A4250" },
        Cylinder { radius = 0.12, height = 4, position = { 0, 2, 0 }, color = "#D9DCE0" },
        Sphere { radius = 0.2, position = { 0, 4.1, 0 }, color = "#F2B233" },
    },
    Object "Bottom" { position = { 0, 0.7, 0 } },
    Object "Top" { position = { 0, 3.5, 0 } },
    Object "Lift" {
        lift, LiftRideElement { valueProvider = lift, timeStretch = 2, start = "../Bottom", ["end"] = "../Top" },
        Object "Rotor" {
            engine, MotorRideElement { valueProvider = engine, fullRotationsPerMinute = 30 }, painted(rotor),
        },
    },
}
