-- The list of the ride's cameras, and the lock for those that the pointer moves.
local controls = require "display.controls"
local ui = require "kit.ui"

return function(display)
    local list = ui.grid "Camera list" { columns = 2, cellSize = { 0, ui.theme.touch }, spacing = 6, reversed = true, ToggleGroup {} }
    local button = display:dropdown { name = "Cameras", icon = "camera", term = "display/camera", width = 340, needsRide = true, list }
    display:hint(button, "tutorial/cameras", { at = "BottomLeft", pivot = { 0, 1 }, offset = { 0, -ui.theme.gap } })
    display:run(KLT4_CameraControls { targetPanel = list, cameraButtonTemplate = controls.camera() })

    local lock = display:add("rideStatus", ui.toggle "Camera lock" {
        icon = "unlock", style = "floating", radius = 22, CanvasGroup { alpha = 0 },
    })
    lock:add(ToggleExtension {
        targetGraphic = lock:find "Icon", spriteActive = "art/icons/lock", spriteInactive = "art/icons/unlock",
    })
    display:run(KLT4_CamLockToggle { camLockToggle = lock, canvasGroup = lock })
end
