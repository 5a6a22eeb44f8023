-- A person's body, without a mind: joints, renderers, an animator, and colours that are drawn anew at each enabling.
local anatomy = require "kit.people.anatomy"
local animation = require "kit.people.animation"
local list = require "kit.list"
local wardrobe = require "kit.people.wardrobe"

local skin, top, trousers, shoes = 0, 1, 2, 3

local function skeleton(look)
    local joints = { Figure = Object "Figure" { scale = look.scale } }
    for _, joint in ipairs(anatomy.joints) do
        joints[joint[1]] = joints[joint[2]]:add(Object(joint[1]) { position = joint[3] })
    end
    joints.Head.scale = look.headScale
    joints.Skull = joints.Head:add(Object "Skull" { position = anatomy.skull })
    return joints
end

-- { joint, mesh, slot } for the fine, the middle and the coarse level. A joint without a side stands for both.
local function dress(look)
    local coarse = anatomy.coarse
    local sleeve, lap = look.longSleeves and top or skin, look.dress and top or trousers
    local calf = (look.dress or look.shorts) and skin or trousers
    local cap = look.cap and { "Skull", wardrobe.cap, top }
    local function finer(level)
        return {
            { "Head", level.head, skin }, { "Chest", level.torsos[look.build], top }, { "Hips", level.pelvis, lap },
            { "Arm", level.arm, top }, { "Forearm", level.forearm, sleeve }, { "Forearm", level.hand, skin },
            { "Thigh", look.dress and level.thighs.skirt or level.thighs.trousers, lap }, { "Shin", level.shin, calf },
            { "Foot", level.shoe, shoes }, cap,
        }
    end
    return finer(anatomy.fine), finer(anatomy.middle), {
        { "Head", coarse.head, skin }, { "Chest", coarse.torso, top }, { "Arm", coarse.arm, top },
        { "Forearm", coarse.forearm, sleeve }, { "Thigh", coarse.thigh, lap }, { "Shin", coarse.shin, calf }, cap,
    }
end

local function renderer(pieces, joints)
    local parts = {}
    for _, piece in ipairs(pieces) do
        local name = piece[1]
        for _, joint in ipairs(joints[name] and { name } or { "Left" .. name, "Right" .. name }) do
            table.insert(parts, { joint = joints[joint], mesh = piece[2], slot = piece[3] })
        end
    end
    return JointedRenderer { parts = parts, surface = wardrobe.surface,
        bounds = { center = { 0, 1.05, 0.1 }, size = { 1.2, 2.1, 1.2 } } }
end

local plain = { scale = 1, build = "plain", tempo = 1, tops = wardrobe.tops, trousers = wardrobe.trousers }

-- `look` may have: scale, headScale, build (a torso of anatomy.lua), longSleeves, shorts, dress, cap, tempo (of all
-- its movements), the materials `tops` and `trousers` to choose from, and a list of `headwear`.
-- Returns the object, and its joints by name.
return function(name, look)
    look = list.merge(plain, look)
    local scale, joints = look.scale, skeleton(look)
    local fine, middle, coarse =
        table.unpack(list.map({ dress(look) }, function(pieces) return renderer(pieces, joints) end))
    joints.Figure:add(Object "Body LOD0" { fine }, Object "Body LOD1" { middle }, Object "Body LOD2" { coarse })

    local function colored(slot, colors)
        return ChooseRandomMaterialForRenderer { materialsToChooseFrom = colors,
            renderersToChooseFor = { fine, middle, coarse }, materialIndexesInRenderers = { slot, slot, slot } }
    end
    local object = Object(name) {
        joints.Figure,
        LodGroup { size = 1.75, { screenHeight = 0.3, renderers = { fine } },
            { screenHeight = 0.11, renderers = { middle } }, { screenHeight = 0.008, renderers = { coarse } } },
        Animator { graph = animation.graph(scale), speed = look.tempo, culling = "OnlyWhenSeen" },
        CharacterAnimationInformation { hip = joints.Hips, leftKnee = joints.LeftShin, handObjectHolder = joints.Hand,
            fixOffset = { 0, anatomy.hipHeight * (1 - scale) + anatomy.seatDepth * scale, 0.15 * (1 - scale) } },
        colored(skin, wardrobe.skins), colored(top, look.tops), colored(trousers, look.trousers),
        colored(shoes, wardrobe.shoes),
        look.headwear and SpawnRandomObject { dummyHolder = joints.Skull, possibleObjects = look.headwear },
    }
    return object, joints
end
