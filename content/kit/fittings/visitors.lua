-- All that visitors need of a ride: seats, the cash desk, queues and waiting points; and its staff.
-- docs/visitors.md lists what a ride may say about them in `design.visitors`.
local cast = require "kit.people.cast"
local crowd = require "kit.people.crowd"
local list = require "kit.list"
local vector = require "kit.vector"

local function fitSeats(ride)
    ride.root:add(RideSeatingsRegister {})
    for _, seat in ipairs(ride.seats) do
        seat.object:add(RideSeat { availabilityConstraintThatNeedsToApply = seat.available })
        if seat.restraint then
            local counter = seat.restraint.counter
            seat.object:add(UsableRestraintProvider { restraintController = counter or seat.restraint.controller })
            -- Staff close a group in one go, so each seat under a counted restraint is a group of its own.
            local group = counter and seat.object or seat.gondola
            if not group:get "UsableRestraintProviderGroup" then group:add(UsableRestraintProviderGroup {}) end
        end
    end
end

local function fitCashDesk(ride, wishes, color)
    local exit = Object "Exit" { position = vector.add(ride.steps.exit.foot, { 0, 0, -2.5 }), RideInteractionPOI {} }
    local customer, cashier = ride:mountsFor "customer"[1], ride:mountsFor "cashier"[1]
    local counter = crowd.counter { name = "Counter", sells = { "Chip" }, length = 7,
        poi = BoothPOI { baseAttractiveness = 160, maxQueueLength = 14, nextPOI = exit },
        vendors = { cast.vendor({ color }, { build = "slender" }) }, vendorAt = vector.sub(cashier.at, customer.at) }
    counter:add(RideShopFactorModifier { overrideMinFactor = 0.2 },
        wishes.minHeight and HeightRestriction { minHeightNeeded = wishes.minHeight })
    customer.object:add(counter)
    ride.root:add(exit)
end

-- Two lines side by side in front of the entry, and a place to stand aside between the two flights of steps.
local function fitQueues(ride)
    local foot = ride.steps.entry.foot
    for i, x in ipairs { -0.4, 0.4 } do
        local head, tail = Object "Queue head" {}, Object "Queue tail" { position = { x, 0, -8.2 } }
        ride.root:add(Object("Queue " .. i) { position = vector.add(foot, { x, 0, -0.3 }), head, tail,
            AgentQueue { queueCornerPoints = { head, tail }, orderAgentsBasedOnDistance = false, gapSize = 0.16,
                updateInterval = 2 } })
    end
    ride.root:add(Object "Waiting point" { position = vector.add(foot, { 2.6, 0, -0.6 }), RideWaitingPoint {} })
end

local function fitAttendants(ride, wishes, color)
    local entry, exit = ride.steps.entry.top, ride.steps.exit.top
    local posts = wishes.posts or { vector.add(entry, { 1.5, 0, 0.2 }), vector.add(exit, { -1.5, 0, 0.2 }) }
    local staffs = list.map(posts, function(post, i)
        local object, staff = cast.attendant("Attendant " .. i, color)
        object.position = post
        if ride.boardingArea then
            object:add(OnlyRestraintsInColliderAreUsable { areaWhereSeatsAreaValid = ride.boardingArea })
            -- They call at one seat of a cabin only, and once that had given its chip they would never close it.
            staff.canCollectChips = false
        end
        ride.root:add(object)
        return staff
    end)
    -- Where gondolas board in turns, one open restraint counts as all, which would end the opening round at once.
    for _, status in ipairs(ride.boardingArea and { "Ride" } or { "Ride", "Standstill" }) do
        ride.root:add(ActivateStaffAutomatic { statusResponsbileFor = status, staffs = staffs })
    end
end

local function fitChipCollector(ride, color)
    local collector = cast.chipCollector(color)
    collector.position, collector.rotation = vector.add(ride.steps.entry.foot, { 1.35, 0, 0.9 }), { 0, -90, 0 }
    collector:add(NavSurface { shape = "Cylinder", size = { 0.4, 1.8, 0.4 }, center = { 0, 0.9, 0 }, walkable = false })
    ride.root:add(collector)
end

return function(ride)
    local design = ride.design
    if #ride.seats == 0 then return end
    local wishes = list.merge({ dangling = design.staffed, minHeight = design.staffed and 1.4, reach = 1.5 },
        design.visitors or {})
    local color = design.palette[1]

    fitSeats(ride)
    fitCashDesk(ride, wishes, color)
    fitQueues(ride)
    if design.staffed then fitAttendants(ride, wishes, color) end
    if not design.staffed or ride.boardingArea then fitChipCollector(ride, color) end
    ride.root:get "VisitorRestraintBehaviorProvider".blockCloseAnimation = true
    ride.root:add(RideBasedAIParameters { seatArrivalDistance = wishes.reach, durationOfCheapExit = 30 },
        RideExcitementParameterController { rideExcitementParameter = RideExcitementParameter {
            MoveableFeet = wishes.dangling, RotationChangeSensitivity = 28, PositionChangeSensitivity = 140,
            AnimationBlacklist = wishes.noCheers } })
end
