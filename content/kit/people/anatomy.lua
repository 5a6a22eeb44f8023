-- The skeleton of a figure of 1.75 m that faces +z, and the meshes that hang from its joints, in three levels of
-- detail.
-- Meshes are white where a figure's colours go, and the same for left and right.
local anatomy = {}

-- Metres.
anatomy.hipHeight, anatomy.thigh, anatomy.shin, anatomy.ankleHeight = 0.92, 0.42, 0.4, 0.07
-- From the hips down to the cushion, when sitting.
anatomy.seatDepth = 0.105
-- From the joint "Head" to the middle of the skull.
anatomy.skull = { 0, 0.15, 0.01 }

-- { name, parent, position }, parents first.
anatomy.joints = {
    { "Hips", "Figure", { 0, anatomy.hipHeight, 0 } },
    { "Chest", "Hips", { 0, 0.07, 0 } },
    { "Head", "Chest", { 0, 0.48, 0 } },
}
for side, x in pairs { Left = -1, Right = 1 } do
    for _, joint in ipairs {
        { side .. "Arm", "Chest", { x * 0.205, 0.405, 0 } },
        { side .. "Forearm", side .. "Arm", { 0, -0.28, 0 } },
        { side .. "Thigh", "Hips", { x * 0.088, -0.03, 0 } },
        { side .. "Shin", side .. "Thigh", { 0, -anatomy.thigh, 0 } },
        { side .. "Foot", side .. "Shin", { 0, -anatomy.shin, 0 } },
    } do
        table.insert(anatomy.joints, joint)
    end
end
table.insert(anatomy.joints, { "Hand", "RightForearm", { 0, -0.3, 0 } })

-- A smooth body of revolution with a flat side to the front; `depth` squashes it from front to back.
function anatomy.round(sides, profile, depth)
    local from = 180 / sides
    return Lathe { sides = sides, profile = profile, crease = 100, from = from, to = from + 360,
        scale = { 1, 1, depth or 1 } }
end
local round = anatomy.round

local function both(shape) return { shape, { scale = { -1, 1, 1 }, shape } } end

local function patch(outline, position, yaw, color)
    return Fill { outline = outline, position = position, rotation = { 0, 180 + yaw, 0 }, color = color }
end

local eye = { { -0.008, 0.016 }, { 0.008, 0.016 }, { 0.013, 0 }, { 0.008, -0.015 }, { -0.008, -0.015 }, { -0.013, 0 } }
local brow = { { -0.02, 0.004 }, { 0.02, 0.006 }, { 0.02, -0.002 }, { -0.02, -0.006 } }
local smile = { { -0.036, 0.016 }, { 0, 0.004 }, { 0.036, 0.016 }, { 0.018, -0.01 }, { -0.018, -0.01 } }

-- The finer levels share their shapes; `sides` says how many sides each turned part has.
local function body(sides)
    local function torso(waist, belly, chest, depth)
        return Mesh { round(sides.torso, { { waist + 0.012, -0.05 }, { belly, 0.12 }, { chest, 0.31 }, { 0.185, 0.425 },
            { 0.06, 0.485 } }, depth) }
    end
    local function thigh(top, knee)
        return Mesh { round(sides.thigh, { { 0, -0.46 }, { knee, -0.425 }, { top, -0.04 }, { 0.04, 0.06 } }) }
    end
    return {
        head = Mesh {
            round(sides.neck, { { 0.052, -0.03 }, { 0.046, 0.07 } }),
            { position = anatomy.skull,
                round(sides.skull, { { 0, -0.135 }, { 0.07, -0.118 }, { 0.11, -0.05 }, { 0.117, 0.045 },
                    { 0.08, 0.108 }, { 0, 0.13 } }),
                Lathe { sides = 3, profile = { { 0.024, 0 }, { 0, 0.026 } }, position = { 0, -0.025, 0.103 },
                    rotation = { 90, 0, 180 }, color = "#f4dcd4" },
                both { Box { size = { 0.02, 0.046, 0.03 }, position = { 0.114, -0.01, 0 }, color = "#f4dcd4" },
                    patch(eye, { 0.047, 0.012, 0.106 }, 24, "#201a24"),
                    patch(brow, { 0.048, 0.046, 0.107 }, 24, "#584840") },
                Fill { outline = smile, position = { 0, -0.07, 0.098 }, rotation = { -28, 180, 0 },
                    color = "#a04048" } },
        },
        torsos = { plain = torso(0.165, 0.16, 0.185, 0.66), stout = torso(0.175, 0.205, 0.2, 0.82),
            slender = torso(0.16, 0.125, 0.175, 0.72) },
        pelvis = Mesh { round(sides.pelvis, { { 0, -0.12 }, { 0.172, -0.07 }, { 0.15, 0.06 } }, 0.68) },
        arm = Mesh { round(sides.limb, { { 0, -0.3 }, { 0.052, -0.28 }, { 0.062, -0.01 }, { 0, 0.045 } }) },
        forearm = Mesh { round(sides.limb, { { 0.034, -0.245 }, { 0.046, -0.02 }, { 0, 0.03 } }) },
        hand = Mesh { rotation = { 0, 90, 0 },
            round(sides.hand, { { 0, -0.35 }, { 0.043, -0.315 }, { 0.045, -0.265 }, { 0, -0.22 } }, 0.75) },
        thighs = { trousers = thigh(0.092, 0.068), skirt = thigh(0.1, 0.135) },
        shin = Mesh { round(sides.limb, { { 0.046, -0.39 }, { 0.064, -0.1 }, { 0.062, 0 }, { 0, 0.045 } }) },
        shoe = Mesh { position = { 0, 0, 0.045 },
            round(sides.limb, { { 0.06, -0.07 }, { 0.06, -0.03 }, { 0.035, 0.02 }, { 0, 0.02 } }, 2.3) },
    }
end

-- For a figure seen from near by.
anatomy.fine = body { neck = 6, skull = 10, torso = 10, pelvis = 8, limb = 6, hand = 5, thigh = 7 }
-- The same shapes with fewer sides, for a figure that fills less of the picture: hands, shoes and face stay.
anatomy.middle = body { neck = 4, skull = 7, torso = 7, pelvis = 6, limb = 4, hand = 4, thigh = 5 }

anatomy.coarse = {
    head = Mesh { position = anatomy.skull, round(6, { { 0.045, -0.17 }, { 0.118, -0.04 }, { 0.1, 0.08 } }) },
    torso = Mesh { round(6, { { 0.17, -0.12 }, { 0.195, 0.41 }, { 0, 0.5 } }, 0.72) },
    arm = Mesh { round(4, { { 0.055, -0.3 }, { 0.068, 0 }, { 0, 0.04 } }) },
    forearm = Mesh { round(4, { { 0.04, -0.34 }, { 0.052, 0.02 } }) },
    thigh = Mesh { round(4, { { 0.078, -0.45 }, { 0.11, 0.05 } }) },
    shin = Mesh { round(4, { { 0.052, -0.42 }, { 0.074, 0.03 } }),
        { position = { 0, 0, 0.04 }, color = "#505058", round(4, { { 0.075, -0.47 }, { 0, -0.35 } }, 2.4) } },
}

return anatomy
