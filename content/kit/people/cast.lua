-- The people of the fair: templates of visitors and vendors, and a ride's own staff.
local anatomy = require "kit.people.anatomy"
local figure = require "kit.people.figure"
local list = require "kit.list"
local trees = require "kit.people.trees"
local wardrobe = require "kit.people.wardrobe"

local cast = {}

local on = wardrobe.headwear
local men, women = { on.short, on.short, on.curly, on.cap, on.hat }, { on.long, on.long, on.ponytail, on.curly }

local looks = {
    Man = { headwear = men, tempo = 1.02 },
    Gentleman = { headwear = men, scale = 1.03, build = "stout", longSleeves = true, tempo = 0.9 },
    Lady = { headwear = women, scale = 0.95, build = "slender", dress = true },
    Woman = { headwear = women, scale = 0.95, build = "slender", longSleeves = true, tempo = 1.12 },
    Child = { headwear = { on.short, on.ponytail, on.cap, on.long }, scale = 0.7, headScale = 1.3, shorts = true,
        tempo = 1.4 },
}

local function walker(scale)
    return { NavAgent { radius = 0.24, height = 1.75 * scale }, LocomotionSimpleAgent {},
        AgentAreaCostManager {} }
end

local function stomach(joints)
    local gush = Object "Vomit" { rotation = { 15, 0, 0 }, ParticleSystem {
        material = Material { blend = "Transparent", texture = "art/particles/puff", smoothness = 0.5 },
        playOnEnable = false, maxParticles = 40, coneAngle = 9, gravity = 9, startLifetime = 0.6,
        startSpeed = { 1.2, 2 }, startSize = { 0.09, 0.17 }, palette = { "#b9c23a", "#d2b445", "#8fae36" } } }
    return AgentVomitController { vomitTemplate = Template(gush),
        vomitAttachTransform = joints.Head:add(Object "Mouth" { position = { 0, 0.08, 0.12 } }),
        vomitSound = VariableSound { sourceClips = { "sound/visitors/vomit" }, minimumPitch = 0.85 } }
end

local function visitor(name, look)
    local object, joints = figure(name, look)
    local scale = look.scale or 1
    local neck = anatomy.hipHeight + joints.Chest.position[2] + joints.Head.position[2]
    local mask = Object "Hut_Dummy" { position = { 0, neck * scale, 0 }, scale = scale * (look.headScale or 1) }
    object.active = false
    -- The spawner without objects takes off whatever is put on the holder, when the visitor leaves.
    object:add(mask, SpawnRandomObject { dummyHolder = mask }, walker(scale), RandomAvoidanceParameters {},
        BehaviourRunner { tree = trees.visitor }, PoolWhenNotOnNavMesh {},
        stomach(joints), AgentLegController { hips = joints.Hips }, AgentWavingController {})
    return Template(object)
end

function cast.visitors()
    local templates = {}
    for name, look in pairs(looks) do table.insert(templates, visitor(name, look)) end
    return templates
end

-- In shirt and cap of one of the colours.
local function uniformed(name, colors, look)
    return figure(name, list.merge({ cap = true, tops = wardrobe.colors(colors),
        trousers = wardrobe.colors { "#23232b" } }, look or {}))
end

function cast.vendor(colors, look)
    local object = uniformed("Vendor", colors, look)
    object:add(BehaviourRunner { tree = trees.vendor })
    return Template(object)
end

-- Walks from seat to seat. Returns the object and its RestraintStaff.
function cast.attendant(name, color)
    local object, staff = uniformed(name, { color }, { tempo = 1.35 }), RestraintStaff { arrivalDistance = 1.1 }
    object:add(walker(1), BehaviourRunner { tree = trees.staff }, staff)
    object:get "NavAgent".avoidancePriority = 0
    return object, staff
end

function cast.chipCollector(color)
    local object = uniformed("Chip collector", { color }, { build = "stout" })
    object:add(StationaryChipCollector { mask = { "Chips" }, checkingSphereDistance = 1.2, checkingSphereRadius = 1.3 })
    return object
end

return cast
