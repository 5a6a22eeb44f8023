-- The looks of the fair's particle effects. Each function gives a fresh ParticleSystem, or an object with several,
-- that throws along +z. `settings` replaces fields.
local particles = {}

local function system(fields, settings)
    for key, value in pairs(settings or {}) do fields[key] = value end
    return ParticleSystem(fields)
end

local function light(texture, glow)
    return Material { shader = "Unlit", blend = "Additive", texture = "art/particles/" .. texture, glow = glow }
end

local function cloud(emission)
    return Material {
        blend = "Transparent", texture = "art/particles/puff", vertexLit = true, emission = emission,
        softDistance = 0.6,
    }
end

-- Made for a start alpha of 12/255 at most: few, large puffs whose colour over life multiplies that alpha.
function particles.fog(settings)
    return system({
        material = cloud "#50566A", largestOnScreen = 1.1,
        emissionRate = 2.4, maxParticles = 14, startLifetime = { 4.5, 5.5 }, coneAngle = 22,
        startSpeed = { 4, 8 }, drag = 0.8, gravity = -0.1, spin = { -20, 20 },
        startSize = { 4.2, 5.6 }, sizeOverLife = { { 0, 0.08, 3 }, { 0.3, 0.65 }, { 1, 1.1 } },
        startColor = { 1, 1, 1, 12 / 255 },
        colorOverLife = { { 0, { 1, 1, 1, 20 } }, { 0.5, { 1, 1, 1, 13 } }, { 1, { 1, 1, 1, 0 } } },
    }, settings)
end

function particles.flame(settings)
    return system({
        -- Added to a blue sky, fire would turn pink.
        material = Material { shader = "Unlit", blend = "Transparent", texture = "art/particles/puff", glow = 3,
            order = 1 },
        emissionRate = 50, maxParticles = 60, startLifetime = 0.75, coneAngle = 4, radius = 0.03,
        startSpeed = { 7, 11 }, drag = 1.6, gravity = -2.5, spin = { -200, 200 },
        startSize = { 1.3, 2.3 }, sizeOverLife = { { 0, 0.14 }, { 0.55, 0.8 }, { 1, 1.05 } },
        colorOverLife = {
            { 0, "#8090FFB0" }, { 0.1, "#FFF090" }, { 0.45, "#FFC010" }, { 0.7, "#D07000D0" }, { 1, "#40180000" },
        },
    }, settings)
end

-- Goes with a flame of the same lifetime, and shows beyond its tip.
function particles.smoke(settings)
    return system({
        material = cloud(),
        emissionRate = 10, maxParticles = 20, startLifetime = 0.75, coneAngle = 6,
        startSpeed = { 10, 12 }, drag = 1.2, gravity = -2.5, spin = { -60, 60 },
        startSize = { 2, 2.8 }, sizeOverLife = { { 0, 0.2 }, { 1, 1 } },
        colorOverLife = { { 0.45, "#20202000" }, { 0.75, "#28242070" }, { 1, "#40404000" } },
    }, settings)
end

function particles.confetti(colours, settings)
    return system({
        material = Material { shader = "Unlit" },
        loop = false, bursts = { { count = 120 } }, startLifetime = { 4, 6 }, coneAngle = 22,
        startSpeed = { 9, 22 }, drag = 2.2, gravity = 3.2, spin = { -240, 240 }, flutter = 1.3,
        startSize = { 0.09, 0.14 }, sizeOverLife = { { 0.9, 1 }, { 1, 0 } }, palette = colours,
    }, settings)
end

-- A rocket that rises for `flight` seconds and bursts into `colours`, `reach` metres across. The rocket is the
-- first system of the object, and playing it plays all.
function particles.firework(t)
    local glow = light("glow", 7)
    local sparks = system {
        material = glow, playOnEnable = false, maxParticles = 900,
        startLifetime = { 0.35, 0.8 }, coneAngle = 180, startSpeed = 0.3, gravity = 1,
        startSize = { 0.25, 0.45 }, colorOverLife = { { 0, "#FFD9A080" }, { 1, "#FF702000" } },
    }
    local stars = system {
        material = glow, playOnEnable = false,
        startLifetime = { 1.5, 2.2 }, coneAngle = 180, drag = 1.7, gravity = 2.2, stretch = 0.2,
        startSpeed = { 0.72 * (t.reach or 24), 0.9 * (t.reach or 24) }, startSize = { 0.45, 0.65 }, palette = t.colours,
        colorOverLife = { { 0, "#FFFFFF" }, { 0.65, "#FFFFFFD0" }, { 1, "#FFFFFF00" } },
        trail = t.glitter and sparks or nil, trailRate = 10,
    }
    return Object "Rocket" {
        rotation = { -90, 0, 0 },
        system({
            material = glow, playOnEnable = false, loop = false, bursts = { { count = 1 } },
            startLifetime = t.flight or 1.6, coneAngle = 7, startSpeed = 10, stretch = 0.05,
            startSize = 0.5, startColor = "#FFE0B0", trail = sparks, trailRate = 60, finale = stars, finaleCount = 130,
        }, t.rocket),
        Object "Stars" { stars },
        Object "Sparks" { sparks },
    }
end

-- For a LineRenderer.
function particles.laser_material()
    return light("beam", 5)
end

-- For the sheet of light between two beams.
function particles.laser_sheet_material()
    local sheet = light("sheet", 0.45)
    sheet.doubleSided = true
    return sheet
end

return particles
