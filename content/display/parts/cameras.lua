-- The list of the ride's cameras, and the lock for those that the pointer moves.
local controls = require "display.controls"
local ui = require "kit.ui"

return function(display)
    local list = ui.grid "Camera list" {
        columns = 2, cellSize = { 0, ui.theme.touch }, spacing = 6, reversed = true, ToggleGroup {},
    }
    local lock = ui.switch "Camera lock" { term = "display/lock_camera", CanvasGroup { alpha = 0 } }
    local button = display:dropdown {
        name = "Cameras", icon = "camera", term = "display/camera", width = 340, needsRide = true,
        ui.row { padding = { 4, 0 }, ui.heading { term = "display/views", growX = 1 }, lock }, list,
    }
    display:hint(button, "tutorial/cameras", "Bottom")
    display:run(KLT4_CameraControls { targetPanel = list, cameraButtonTemplate = controls.camera() })
    display:run(KLT4_CamLockToggle { camLockToggle = lock, canvasGroup = lock })
end
