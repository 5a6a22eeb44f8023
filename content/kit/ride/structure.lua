-- Methods of a ride for its repeated parts, free hinges, seats and restraints.
local list = require "kit.list"
local seats = require "kit.seats"
local vector = require "kit.vector"

local Ride = {}

-- Has `source` copied when the ride wakes. It moves to the first of the frames itself, so what refers to it from
-- outside means the first copy. Returns the cloner's object, which takes handlers for the list of copies.
function Ride:clone(source, frames)
    local parent = self.parents[source]
    source.position, source.rotation = frames[1].at, frames[1].turn
    local places = list.times(#frames - 1, function(i)
        return self:part { name = ("%s place %02d"):format(source.name, i + 1), parent = parent,
            at = frames[i + 1].at, turn = frames[i + 1].turn }
    end)
    local cloner = self:part { name = source.name .. " cloner", parent = parent }
    cloner:add(CloneToTransforms { onBake = false, source = source, targets = places, notifyAlsoAboutSource = true })
    self.clones[source] = { cloner = cloner, count = #frames, frames = frames }
    return cloner
end

-- Says that a component of the parent copies `source` into the frames. A cloner without places wakes after it, and
-- shows its handlers the parent with all the copies in it.
function Ride:spawned(source, frames)
    local parent = self.parents[source]
    local cloner = self:clone(parent, { { at = parent.position, turn = parent.rotation } })
    self.clones[source] = { cloner = cloner, count = #frames, frames = frames }
end

-- The cloner that hears of every copy of an object, or nil when there is only the one.
function Ride:clonerOf(object)
    if not object then return nil end
    return self:clonerOf(self.parents[object]) or self.clones[object] and self.clones[object].cloner
end

-- For a component that lists others. Returns the `field` of those records whose object is not cloned; for the rest
-- it gives each cloner one `newHandler()`, which lists the copies when the ride wakes.
function Ride:gather(records, field, newHandler)
    local single, served = {}, {}
    for _, record in ipairs(records) do
        local cloner = self:clonerOf(record.object)
        if cloner then
            served[cloner] = served[cloner] or cloner:add(newHandler())
        else
            table.insert(single, record[field])
        end
    end
    return single
end

-- How often an object exists in the running ride.
function Ride:copiesOf(object)
    if not object then return 1 end
    return self:copiesOf(self.parents[object]) * (self.clones[object] and self.clones[object].count or 1)
end

-- Gives the copies of a part other paint zones in place of `zones[1]`, spread evenly over them in this order.
-- Under nested cloners the outermost decides.
function Ride:vary(object, zones)
    local materials = list.map(zones, function(zone) return self.paints[zone].material end)
    local model = self.models[object]
    object:add(ChooseSeatColor { materials = materials,
        renderers = { { targetRenderer = model.renderer, materialIndex = model.slots[materials[1]] } } })
end

-- Lets a part swing freely about an axis through its origin: { axis, mass, damper, at, size }. The mass fills a box
-- of that size at that place. Returns { object, joint, body }.
function Ride:hang(object, hinge)
    self:part { name = "Weight", parent = object, at = hinge.at }:add(BoxCollider { size = hinge.size })
    return {
        object = object,
        body = object:add(RigidBody { mass = hinge.mass }),
        joint = object:add(HingeJoint { axis = hinge.axis, spring = { damper = hinge.damper } }),
    }
end

-- Has people walk round a moving part while the ride stands still.
function Ride:obstacle(object, radius)
    table.insert(self.obstacles, { object = object,
        obstacle = object:add(NavObstacle { shape = "Cylinder", radius = radius, blocksPaths = false }) })
end

-- A restraint from kit/seats.lua, or any model with `at` and either `opensBy` (degrees) or `slidesBy` (metres).
function Ride:restraint(gondola, model)
    local part = list.merge(model, { name = "Restraint " .. #self.restraints + 1, parent = gondola })
    local controller
    if model.opensBy then
        part.turn = model.opensBy
        controller = RotationRestraintController { localEulersToAddOnClose = vector.scale(model.opensBy, -1) }
    else
        -- This controller travels as far to either side of where it was authored.
        part.at = vector.add(model.at, vector.scale(model.slidesBy, 0.5))
        controller = PositionMovingRestraintController {
            relativeMovementToAddOnClose = vector.scale(model.slidesBy, -0.5) }
    end
    local restraint = { object = self:part(part), controller = controller, gondola = gondola }
    restraint.object:add(controller)
    table.insert(self.restraints, restraint)
    return restraint
end

-- Has a restraint that `count` riders share wait until the staff have seen to each of them. Returns the restraint.
function Ride:counted(restraint, count)
    restraint.counter = self:part { name = "Counter", parent = restraint.object }
        :add(CountBasedRestraintController { securityMechanism = restraint.controller, requiredCommits = count })
    return restraint
end

-- Opens only the restraints inside `area`, a BoxCollider. They must not be cloned. Returns their controller.
function Ride:boardInTurns(area)
    self.boardingArea = area
    self.restraintsInTurns = MultipleIndependentRestraintsController { areasWhereRestraintsCanBeUsed = { area } }
    return self.restraintsInTurns
end

-- Where a visitor sits: { at, turn, restraint, available }. `available` is a condition for getting on and off.
function Ride:seat(gondola, seat)
    local object = self:part { name = "Seat " .. #self.seats + 1, parent = gondola, at = seat.at, turn = seat.turn }
    table.insert(self.seats, { object = object, gondola = gondola, restraint = seat.restraint,
        available = seat.available })
end

-- Bucket seats side by side, each with a harness, and a copy of them in each of the frames:
-- { parent, count, frames, paint, harness, newHarness, shapes... }. `harness` is a paint, as `paint` is for the seats;
-- `newHarness` stands in for seats.harness.
function Ride:benches(bench)
    local places = list.times(bench.count, function(i) return { (i - (bench.count + 1) / 2) * seats.pitch, 0, 0 } end)
    local buckets = list.map(places, function(at) return { at = at, seats.bucket(bench.paint) } end)
    local object = self:part { name = "Bench", parent = bench.parent, buckets, table.unpack(bench) }
    for _, at in ipairs(places) do
        local harness = (bench.newHarness or seats.harness)(at, bench.harness)
        self:seat(object, { at = at, restraint = self:restraint(object, harness) })
    end
    self:clone(object, bench.frames)
    return object
end

return Ride
