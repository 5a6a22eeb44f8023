-- A small chair carousel: paint, canvas and chrome, a reflection probe, lamps and bulbs.
local red, cream, teal, gold = "#D22B35", "#F6EEDC", "#148C96", "#F2B233"
local lacquer = Material { smoothness = 0.75 }
local canvas = Material { smoothness = 0.15, doubleSided = true }
local chrome = Material { color = "#E8ECF0", metallic = 1, smoothness = 0.85 }

local function polar(radius, degrees, y)
    return { radius * math.sin(math.rad(degrees)), y, radius * math.cos(math.rad(degrees)) }
end

local function times(count, make)
    local items = {}
    for i = 1, count do items[i] = make(i, 360 * i / count) end
    return items
end

local function striped(profile, count, first, second)
    return times(count, function(i, angle)
        return Lathe { profile = profile, from = angle, to = angle + 360 / count, sides = 2,
                       color = i % 2 == 0 and first or second }
    end)
end

local function bulbs(color, points)
    return Bulbs { points = points, radius = 0.06, material = Material { shader = "Emissive Color", color = color } }
end

local function circle(count, radius, y)
    return times(count, function(_, angle) return polar(radius, angle, y) end)
end

local ribs = {}
for angle = 0, 359, 45 do
    for step = 1, 9 do ribs[#ribs + 1] = polar(4.3 - 0.36 * step, angle, 7.07 + 0.12 * step) end
end

local chair = Mesh {
    Box { size = { 0.56, 0.1, 0.52 }, bevel = 0.04, position = { 0, -3.6, 0 } },
    Box { size = { 0.09, 0.55, 0.52 }, bevel = 0.04, position = { 0.27, -3.33, 0 } },
    times(2, function(i)
        local side = i == 1 and -0.27 or 0.27
        return Tube { slot = "chain", radius = 0.016, sides = 4,
                      path = { { -0.25, -3.58, side }, { 0, -2.7, side }, { 0, 0, side / 2 } } }
    end),
}
local chairPaints = times(3, function(i) return Material { color = ({ red, teal, gold })[i], smoothness = 0.75 } end)

local top = Object "Top" {
    Spinner { degreesPerSecond = { 0, 24, 0 } },
    MeshRenderer {
        materials = { canvas, lacquer, chrome },
        mesh = Mesh {
            striped({ { 4.3, 7 }, { 1, 8.1 }, { 0.15, 9.1 } }, 16, red, cream),
            { slot = "paint",
              striped({ { 0.7, 5.2 }, { 4.2, 6.2 } }, 16, gold, cream),
              striped({ { 0.9, 0.6 }, { 0.9, 1.5 }, { 0.6, 1.9 }, { 0.6, 4.8 }, { 0.8, 5.3 } }, 12, teal, cream),
              Lathe { profile = { { 4.2, 6.2 }, { 4.3, 6.25 }, { 4.3, 7 } }, sides = 32, color = teal } },
            { slot = "chrome",
              Sphere { radius = 0.35, position = { 0, 9.3, 0 } },
              Torus { radius = 4.3, tubeRadius = 0.06, sides = 32, position = { 0, 6.22, 0 }, color = gold },
              Torus { radius = 4.3, tubeRadius = 0.06, sides = 32, position = { 0, 7, 0 }, color = gold } },
        },
    },
    bulbs("#FFD890", circle(64, 4.36, 6.6)),
    bulbs("#FFD890", ribs),
    bulbs("#FF3048", circle(32, 3, 5.8)),
    bulbs("#40C8FF", circle(16, 1.6, 5.4)),
    times(12, function(i, angle)
        return Object "Chair" {
            position = polar(3.8, angle, 6.1), rotation = { -18, angle, 0 },
            MeshRenderer { mesh = chair, materials = { chairPaints[i % 3 + 1], chrome } },
        }
    end),
}

return Object "Carousel" {
    position = { 0, 0, 0 },
    MeshRenderer {
        materials = { lacquer, chrome },
        mesh = Mesh {
            striped({ { 5.6, 0 }, { 5.6, 0.6 } }, 24, red, cream),
            Disc { radius = 5.6, sides = 48, position = { 0, 0.6, 0 }, color = "#C9C2B4" },
            { slot = "chrome",
              Torus { radius = 5.5, tubeRadius = 0.035, sides = 48, position = { 0, 1.5, 0 } },
              times(24, function(_, angle)
                  return Cylinder { radius = 0.03, height = 0.9, sides = 6, position = polar(5.5, angle, 1.05) }
              end) },
        },
    },
    bulbs("#FFD890", circle(72, 5.66, 0.5)),
    top,
    Object "Probe" { position = { 0, 3, -2.5 }, ReflectionProbe { size = 20 } },
    times(3, function(_, angle)
        return Object "Lamp" { position = polar(2.6, angle + 60, 4.2), Light { color = "#FFCF94", range = 9, intensity = 0.8 } }
    end),
}
