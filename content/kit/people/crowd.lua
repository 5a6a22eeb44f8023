-- What a park places for its crowd. Each function returns an object, and takes a point with `at` and perhaps `turn`.
-- The scenery is the park's own, but for the horse.
local cast = require "kit.people.cast"
local list = require "kit.list"
local products = require "kit.people.products"

local crowd = { horse = require "kit.people.horse" }

-- The share of the crowd setting's visitors, by the hour.
local hours = { { 0, 0.6 }, { 3, 0.2 }, { 6, 0.12 }, { 10, 0.55 }, { 14, 0.85 }, { 17, 1 }, { 22, 1 }, { 24, 0.6 } }

-- Once in each park scene, ahead of all that looks for the visitors' cap. Visitors come and stay within
-- `range` metres of the camera, by default 200.
function crowd.controller(range)
    return Object "Crowd" {
        -- Spawning points lie behind the scenery, so being in the camera's direction rarely means being seen.
        HumanSpawningSystem { templates = cast.visitors(), defaultViewportCheckIgnoreThreshold = 15 },
        HumansSpawnRateController { maxAvailableHumans = 44, maxSpawnsPerMinute = 240, rateRecalculationWaitTime = 0.5,
            hourKeyPercentages = list.map(hours, function(key) return { hour = key[1], percentage = key[2] } end) },
        PoolHumansAboveDistance { poolAboveThreshold = range }, DeactivateUnpracticableSpawnPoints {},
        PrefillTileOnLoad {}, TellVisitorsToLeave {}, ActiveUserRideBooster {}, PathfindingIterationSetting {},
    }
end

local function place(name, point, items)
    return Object(name) { position = point.at, rotation = point.turn, items }
end

-- A point that only passes visitors on to one of the nearest of a kind.
local function signpost(name, class)
    return Object(name) { class { interactionRequiresPresence = false } }
end

function crowd.spawn(point) return place("Spawning point", point, SpawningPoint { radius = point.radius }) end

function crowd.wander(point) return place("Wander point", point, WanderPOI { pointRadius = point.radius }) end

function crowd.bin(point) return place("Bin point", point, TrashBinPOI { pointRadius = 0.3 }) end

-- Where people eat and drink.
function crowd.rest(point)
    local toBin = signpost("To a bin", RandomTrashPOI)
    return place("Resting point", point, { toBin, ConsumptionPOI { pointRadius = point.radius, nextPOI = toBin } })
end

-- A shop, with its object on the place of the first in its queue, who looks along +z. `shop` has: name, at, turn,
-- poi (the component), vendors, vendorAt, sells, and the `length` of the queue in metres.
function crowd.counter(shop)
    local stand = Object "Vendor position" { position = shop.vendorAt, rotation = { 0, 180, 0 } }
    local head, tail = Object "Queue head" {}, Object "Queue tail" { position = { 0, 0, -shop.length } }
    return place(shop.name, shop, {
        shop.poi, stand, head, tail, AgentQueue { queueCornerPoints = { head, tail }, updateInterval = 1 },
        ShopVendorManager { possibleVendors = shop.vendors, vendorPosition = stand },
        ShopProductDefinitions { products = list.map(shop.sells, function(name)
            return products.templates[name] or error("no product is called " .. name)
        end) },
    })
end

local aprons = { "#f6f3ea", "#f6f3ea", "#e2453c", "#f6c933" }
local vendors = { cast.vendor(aprons, { build = "stout" }), cast.vendor(aprons, { build = "slender", scale = 0.95 }) }

-- `at` lies under the front edge of the counter, with the customers towards -z. `sells` names products, and `floor`
-- is the height that the vendor stands at.
function crowd.stall(point)
    local standOff = 0.6
    local kept = point.sells[1] == "Balloon" or point.sells[1] == "Umbrella"
    local toRest = not kept and signpost("To a resting point", RandomConsumptionPOI) or nil
    local counter = crowd.counter { name = "Counter", at = { 0, 0, -standOff }, sells = point.sells, length = 6,
        poi = ShopPOI { baseAttractiveness = 118, maxQueueLength = 12, nextPOI = toRest }, vendors = vendors,
        vendorAt = { 0, point.floor or 0.3, standOff + 0.8 } }
    return place("Stall point", point, { counter, toRest })
end

return crowd
