-- A pen for trying out navigation: figures that seek its corners round a pillar, one that can be switched between two
-- of them, and a path printer, which logs in every frame once it is enabled.
local figure = require "kit.people.figure"
local list = require "kit.list"
local wardrobe = require "kit.people.wardrobe"

local corners = list.map({ { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } }, function(side, i)
    return Object("Corner " .. i) { position = { 1.5 * side[1], 0.1, 1.5 * side[2] } }
end)

local function walker(name)
    local object = figure(name, { headwear = { wardrobe.headwear.short, wardrobe.headwear.long } })
    local animator = object:get "Animator"
    animator.culling = "AlwaysAnimate"
    object:add(HumanNavAgentAnimation { animator = animator,
        navMeshAgent = object:add(NavAgent { speed = 1.3, updateRotation = false }) })
    return object
end

local seeker, jumper = walker "Seeker", walker "Jumper"
seeker:add(NavMeshPathSeeker { distanceThreshold = 0.6 })
jumper.position = { 0, 0.1, -1.5 }
jumper:add(ChangeNavMeshTest { switchPoint1 = corners[1], switchPoint2 = corners[3] },
    PathDebug { endPosition = corners[4], enabled = false })

return Object "Seekers" {
    position = { 9, 0, -4 }, corners, jumper,
    MeshRenderer { material = Material { smoothness = 0.2 }, mesh = Mesh {
        Box { size = { 4.6, 0.1, 4.6 }, position = { 0, 0.05, 0 }, color = "#C9B79A" },
        Cylinder { radius = 0.4, height = 1, position = { 0, 0.6, 0 }, color = "#148C96" },
    } },
    NavSurface { size = { 4.6, 0.1, 4.6 }, center = { 0, 0.05, 0 } },
    NavSurface { shape = "Cylinder", size = { 0.8, 2, 0.8 }, center = { 0, 1, 0 }, walkable = false },
    HumansPerformanceTestSpawner { character = Template(seeker), count = 3, spawnPoints = corners },
}
