-- A ride's cameras, placed by its size. Records `ride.cameras`: { type, object, lens }, where `lens` is the object
-- that has the Camera. A ride that reaches higher than its bulbs and its swinging seats show says so in `ride.height`.
local view = require "kit.view"
local vector = require "kit.vector"

local eyeAboveSeat = { 0, 0.8, 0.1 }
-- Metres round a ride in which the park has nothing tall.
local freeRadius = 30

local function inRide(ride, object, point)
    if object == ride.root then return point end
    local frame = { at = object.position, turn = object.rotation, scale = object.scale }
    return inRide(ride, ride.parents[object], vector.place(frame, point))
end

local function heightOf(ride)
    local height = ride.wall.top
    for _, light in pairs(ride.lights) do
        for _, bulbs in ipairs(light.strings) do
            for _, point in ipairs(bulbs.points) do height = math.max(height, inRide(ride, bulbs.object, point)[2]) end
        end
    end
    local seat = ride.seats[1] and inRide(ride, ride.seats[1].object, { 0, 0, 0 })
    for _, control in ipairs(ride.controls) do
        local axis = control.element and control.element.axisToRotateAround
        if seat and axis and axis[2] == 0 then
            local hub = inRide(ride, control.object, { 0, 0, 0 })
            height = math.max(height, hub[2] + vector.distance(hub, seat))
        end
    end
    return height
end

-- `spec` is { name, type, parent, at, turn, behind, lens, components... }; the lens stands `behind` metres back.
local function camera(ride, spec)
    local lens = Object "Lens" { position = { 0, 0, -(spec.behind or 0) }, view(spec.lens) }
    local object = ride:part { name = spec.name, parent = spec.parent or ride.cameras.object, at = spec.at,
        turn = spec.turn }
    object:add(spec.type and RideCamera { type = spec.type, order = #ride.cameras } or CustomizationCamera {},
        lens, table.unpack(spec))
    table.insert(ride.cameras, { type = spec.type, object = object, lens = lens })
    return object, lens
end

local function steering(limits, widest)
    return { DragRig(limits), FreeCamInput {}, ZoomableCamera { minFOV = 18, maxFOV = widest or 70 } }
end

local function fitOutsideViews(ride, height, width)
    local middle = { 0, height * 0.42, 0 }
    -- A ride too large to fit from within its free ground gets a wider lens.
    local wanted = math.max(width * 1.48, height * 1.15 + width * 0.35)
    local distance = math.min(wanted, freeRadius)
    local fieldOfView = 2 * math.deg(math.atan(vector.tan(25) * wanted / distance))
    local lowest = -math.deg(math.asin((middle[2] - 1.6) / distance))
    local pitch = math.max(lowest, math.deg(math.asin((7 - middle[2]) / distance)))
    camera(ride, { name = "Orbit camera", type = "Orbit", at = middle, turn = { pitch, 9, 0 }, behind = distance,
        lens = { fieldOfView = fieldOfView }, steering({ minPitch = lowest, maxPitch = 80 }, fieldOfView + 20) })

    local function watching(at, target, spec)
        spec.at, spec.turn = at, vector.aim(at, target)
        return camera(ride, spec)
    end
    watching(vector.polar(distance * 0.9, 168, 2.1), middle,
        { name = "Visitor's camera", type = "Static", lens = { fieldOfView = fieldOfView } })
    local _, crane = watching(vector.polar(wanted * 1.08, 228, height * 0.5 + 7), middle,
        { name = "Crane camera", type = "Static" })
    crane:add(FocusCameraOnObject {})
    watching({ 0, height + width * 0.55, -width * 0.3 }, { 0, 0, 0 }, { name = "Overhead camera", type = "Technical",
        lens = { fieldOfView = 62 },
        LookAroundCamera { speed = 6, minRotation = { 30, 300, 0 }, maxRotation = { 88, 60, 0 } } })

    local ceiling = height + 20
    local airspace = ride.cameras.object:add(BoxCollider { enabled = false, isTrigger = true,
        center = { 0, 0.8 + ceiling / 2, 0 }, size = { 2 * freeRadius, ceiling, 2 * freeRadius } })
    local drone = watching({ 0, 4.5, -width }, middle, { name = "Free camera", type = "Free",
        lens = { fieldOfView = 62, nearPlane = 0.1 }, steering {} })
    drone:add(FreeCamMovement { CamObject = drone, MovementBoundary = airspace, Speed = 7 })
end

local function fitSeatViews(ride, seat, width)
    -- The holder joins the gondola only after that has been cloned, or every copy would have these cameras.
    local holder = ride:part { name = "On the gondola", parent = ride.cameras.object, at = seat.object.position,
        turn = seat.object.rotation }
    holder:add(ReparentOnStart { TargetTransform = seat.gondola, WorldPositionStays = false })
    camera(ride, { name = "Seat camera", type = "OnRide", parent = holder, at = eyeAboveSeat, turn = { 6, 0, 0 },
        lens = { fieldOfView = 76, nearPlane = 0.05 }, steering({ minPitch = -65, maxPitch = 65, yawRange = 115 }, 90),
        CameraSeatHider {} })
    camera(ride, { name = "Riders' camera", type = "OnRide", parent = holder, at = { 0.25, 1, 1.25 },
        turn = { 22, 190, 0 }, lens = { fieldOfView = 72, nearPlane = 0.05 } })

    local rider = ride:part { name = "Rider", parent = holder, at = { 0, 0.5, 0 } }
    camera(ride, { name = "Tracking camera", type = "Follower", at = vector.polar(width * 0.8, 178, 6.5),
        lens = { fieldOfView = 34 }, FollowRig { target = rider, smoothTime = 0.12 } })
    local dolly = ride:part { name = "Dolly", parent = ride.cameras.object }
    dolly:add(FollowRig { target = rider, mode = "Travel", smoothTime = 0.15 })
    camera(ride, { name = "Chase camera", type = "Follower", parent = dolly, turn = { 26, 0, 0 },
        behind = width * 0.62, steering { minPitch = 4, maxPitch = 75 } })
end

return function(ride)
    ride.root:add(RideCameraChange {})
    ride.cameras = { object = ride:part { name = "Cameras" } }
    local width = math.max(ride.deck.width, ride.deck.depth)
    fitOutsideViews(ride, ride.height or heightOf(ride), width)
    if ride.seats[1] then fitSeatViews(ride, ride.seats[1], width) end

    -- It looks down far enough for the desk's buttons to lie above the display's levers.
    camera(ride, { name = "Operator's camera", type = "Operator", parent = ride:mountsFor("operator")[1].object,
        at = { -0.06, 0.05, -0.3 }, turn = { 23, 0, 0 }, lens = { fieldOfView = 74, nearPlane = 0.05 },
        steering({ minPitch = -45, maxPitch = 65, yawRange = 110 }, 85) }).tag = "pultcam"
    ride.cameras.object:add(TemporaryCameraActivation {})

    if ride.sign then
        -- The sign stands left of the customize sheet, with the painted wall below it.
        camera(ride, { name = "Sign camera", parent = ride.sign.object, at = { 2.6, -1.3, -11 } })
    end
end
