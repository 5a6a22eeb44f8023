-- The minds of visitors, vendors and staff. Every walk, and every wait on foot, has a time-out that leads on.
local list = require "kit.list"

local trees = {}

local deck, entry, exit = 4, 6, 8
-- Metres a second. In view the walk cycle sets the pace, and the agent only has to keep ahead of it.
local lead = 1.9

local function set(variable, value) return SetBool { variable = variable, value = value } end
local function clear(variable) return SetObject { variable = variable } end
local function gesture(trigger) return SetTrigger { paramaterName = trigger } end
local function agent(on) return SetActiveStateOfNavMeshAgent { isEnabled = on } end
local function cheap(area, seconds) return SetNavMeshCosts { areaIndex = area, areaCost = 1, duration = seconds } end

-- Fails when the time is up.
local function walk(seconds, seek)
    return Timeout { seconds = seconds, Seek(list.merge({ speed = lead, arriveDistance = 0.5 }, seek)) }
end

local function walkToPoint(arriveDistance)
    return Guard { condition = HasObject { variable = "$CurrentPOI" },
        walk(240, { targetPosition = "$poiPosition", arriveDistance = arriveDistance }) }
end

local function linger(from, to) return Sequence { ResetPath {}, Wait { seconds = from, upTo = to } } end

-- Nobody but the head gets that near to the queue's object, so it need not wait until it stands exactly on its place.
local function queueUp()
    return Sequence { set("$isInQueue", true),
        Race { Enqueue { queueObject = "$queue" }, ReturnTrueWithinDistance { target = "$queue", distance = 0.4 } } }
end

local function leaveQueue() return Sequence { Dequeue { queueObject = "$queue" }, set("$isInQueue", false) } end

local function errand(kind, steps)
    return Sequence {
        InteractionTypeResponsible { selectedInteractionType = "$interactionType",
            interactionTypeResponsibleFor = kind },
        set("$done", false), Try { Sequence(steps), set("$done", true) },
    }
end

local function shopping()
    return {
        walkToPoint(6),
        SetObject { variable = "$queue", value = "$CurrentPOI" },
        Timeout { seconds = 90, queueUp() },
        FindShopVendorAgent { shopPOI = "$CurrentPOI", agentOut = "$vendor" },
        ResetPath {}, gesture "give",
        Try { Timeout { seconds = 5, OrderFromVendor { vendor = "$vendor", product = "$product" } },
            PlaceProductInHand { theObject = "$product" } },
    }
end

local function onRide(task, fields) return task(list.merge({ rideObject = "$ride" }, fields or {})) end
local function onSeat(task) return task { seatObject = "$seat" } end

local function mayGetOff() return onRide(IsRideUnseatingAvailable, { seatObject = "$seat" }) end

local function reserveSeat(seconds)
    return Timeout { seconds = seconds, Until { onRide(IsRideSeatingAvailable), onRide(AreSeatsFree),
        onRide(FindAndOccupySeat, { seatTransform = "$seat" }) } }
end

local function walkToSeat()
    return Guard { condition = onRide(IsRideSeatingAvailable),
        walk(35, { target = "$seat", arriveDistance = "$seatDistance" }) }
end

local function giveUpSeat() return Sequence { onSeat(MarkSeatAsFree), clear "$seat" } end

-- Whoever is too late for one ride stands aside, and is first for the next.
local function board()
    return Sequence {
        cheap(entry), cheap(deck),
        Selector {
            walkToSeat(),
            Sequence { giveUpSeat(), onRide(ChooseRandomWaitPoint, { choosenWaitPosition = "$spot" }),
                Try { walk(30, { targetPosition = "$spot" }) }, ResetPath {}, reserveSeat(240), walkToSeat() },
        },
    }
end

-- A ride that never starts is given up after some minutes.
local function sit()
    return Sequence {
        agent(false), DropProduct {}, onSeat(PerformSeating), onSeat(CloseMyRestraints),
        Race { Until { onRide(AreRestraintsClosed) }, Wait { seconds = 180, upTo = 300 } },
        Until { mayGetOff(), Wait { seconds = 0.9, upTo = 2.5 }, mayGetOff() },
    }
end

local function getOff()
    return Sequence {
        onSeat(OpenMyRestraints), onSeat(MarkSeatAsFree), onSeat(FreeUpSeat),
        Try { FindNearestAvailablePoint { navMeshLayer = "$exitArea", searchDistance = "$exitDistance",
            storeResult = "$spot" }, StepTo { position = "$spot" } },
        agent(true), SetNavMeshCosts { areaIndex = entry, reset = true }, cheap(exit, "$exitSeconds"),
        walk(60, { targetPosition = "$poiPosition", arriveDistance = 1.5 }),
    }
end

local function riding()
    return {
        FindRide { rideObject = "$ride" },
        onRide(PullRideSpecificAIParameters, { arrivalDistance = "$seatDistance", exitPointNavMeshMask = "$exitArea",
            exitPointSearchDistance = "$exitDistance", durationOfCheapExit = "$exitSeconds" }),
        onRide(FindRideWaitQueue, { queueObject = "$queue" }),
        Timeout { seconds = 300, queueUp() }, reserveSeat(300), leaveQueue(),
        board(), sit(), getOff(),
    }
end

local function tidyUp()
    return Sequence { leaveQueue(), giveUpSeat(), FlushNavMeshCosts {}, SetText { variable = "$interactionType" } }
end

local function visit()
    return Sequence {
        SuggestActiveRide { nextPOI = "$NextPOI", chance = 0.75 },
        FindPOI { setPoiInPreviousRun = "$NextPOI", poiToSet = "$CurrentPOI", poiPositionToSet = "$poiPosition" },
        CheckPOIConditions { currentPOI = "$CurrentPOI" },
        InteractionTypeReceiver { poi = "$CurrentPOI", interactionType = "$interactionType" },
        set("$done", true),
        Selector {
            Sequence { IsSpawningPoint { poi = "$CurrentPOI" }, Try { walkToPoint(1.5) }, ReturnToHumanPool {} },
            errand("shop", shopping()),
            errand("ride", { Try(riding()), DropProduct {} }),
            errand("consumption", { walkToPoint(0.8), linger(8, 15) }),
            errand("trash", { Try { walkToPoint(1) }, ResetPath {}, gesture "give", Wait { seconds = 0.5 },
                DropProduct {} }),
            Try { POIRequiresPresence { nextPOI = "$CurrentPOI" }, walkToPoint(0.8), linger(2, 6) },
        },
        -- Whoever has not got to the counter has no ticket, and nothing to eat.
        IsTrue { variable = "$done" }, SetNextPOI { currPOI = "$CurrentPOI", nextPOI = "$NextPOI" },
    }
end

trees.visitor = BehaviourTree {
    variables = {
        interactionType = "Text", NextPOI = "Object", CurrentPOI = "Object", isInQueue = "Bool",
        poiPosition = "Vector", spot = "Vector", done = "Bool", queue = "Object", vendor = "Object", product = "Object",
        ride = "Object", seat = "Object", seatDistance = "Float", exitDistance = "Float", exitSeconds = "Float",
        exitArea = "Int",
    },
    root = Sequence {
        -- Variables outlast the pool. The wait is for a point that is handed over just after a restart.
        onSeat(FreeUpSeat), agent(true), tidyUp(), clear "$CurrentPOI", clear "$NextPOI", Wait { seconds = 0.1 },
        Repeat { Try { visit() }, tidyUp() },
    },
}

trees.vendor = BehaviourTree {
    variables = { ordered = "Bool", transactionObject = "Object" },
    root = Repeat {
        Until { IsTrue { variable = "$ordered" } },
        ProduceRandomProduct { transactionObject = "$transactionObject" },
        PlaceProductInHand { theObject = "$transactionObject" }, gesture "give", Wait { seconds = 0.7 },
        set("$ordered", false),
        Try { Timeout { seconds = 1, Until { Not { HasObject { variable = "$transactionObject" } } } } },
        DropProduct {},
    },
}

local function attendToSeat()
    return Sequence {
        NextRestraintToHandle { seatObject = "$seat" }, set("$atPost", false),
        Selector {
            Sequence { walk(25, { target = "$seat", arriveDistance = "$arrivalDistance" }), ResetPath {},
                gesture "closeBuegel", LookInDirecton { targetObject = "$seat", duration = 0.4 },
                StaffRestraintInteraction { seatObject = "$seat" }, Wait { seconds = 0.25 } },
            GiveUpRestraint {},
        },
    }
end

-- In short legs, so that new work is not kept waiting.
local function returnToPost()
    return Sequence {
        Not { IsTrue { variable = "$atPost" } }, FindStaffPost { position = "$post" },
        walk(0.5, { targetPosition = "$post", arriveDistance = 0.3, stopOnTaskEnd = false }), ResetPath {},
        FindRide { rideObject = "$ride" }, LookInDirecton { targetObject = "$ride" }, set("$atPost", true),
    }
end

trees.staff = BehaviourTree {
    variables = { staffEnabled = "Bool", arrivalDistance = "Float", seat = "Object", ride = "Object", post = "Vector",
        atPost = { "Bool", true } },
    root = Repeat {
        Selector {
            Guard { condition = Sequence { IsTrue { variable = "$staffEnabled" }, StaffMayWork {} }, attendToSeat() },
            returnToPost(),
            Wait { seconds = 0.2 },
        },
    },
}

return trees
