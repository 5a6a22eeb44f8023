-- The player on foot: { position, rotation, further components and children... }. The position is that of his feet.
-- He stands still, with his camera off, while he operates a ride.
local view = require "kit.view"

local eyeHeight = 1.7

return function(spec)
    local eyes = Object "Eyes" { position = { 0, eyeHeight, 0 }, view { fieldOfView = 62, nearPlane = 0.1 },
        FreeCamInput {}, ZoomableCamera { minFOV = 25, maxFOV = 75 } }
    local legs = NavMeshPlayerMovement {
        cam = eyes:get "Camera",
        mouseLook = { minPitch = -80, maxPitch = 80 },
        movementSettings = { ForwardSpeed = 5, BackwardSpeed = 3, StrafeSpeed = 3.5 },
    }
    return Object "Walker" {
        position = spec.position, rotation = spec.rotation, tag = "Player",
        legs,
        CapsuleCollider { radius = 0.3, height = 1.8, center = { 0, 0.9, 0 } },
        DeactivateObjectWhenRideIsLoaded { objectsToDeactivate = { eyes }, componentsToDeactivate = { legs } },
        eyes,
        Object "Player" { MZ8Player {}, StreamingMember {}, RegionLoader { radius = 32, margin = 8 } },
        table.unpack(spec),
    }
end
