-- The light tab: the colours of the floodlights, their colour change and strobe, and one switch for all bulbs.
local lightpanel = require "kit.lightpanel"
local ui = require "kit.ui"

return function(display)
    local panel = display:run(KLT4_LightControls {})
    local controls = lightpanel.controls(panel)
    display:tab {
        name = "Lights", icon = "spotlight", term = "lights/tab", order = 10, hint = "tutorial/lights",
        ui.column {
            spacing = 2,
            controls.colors, controls.intensity, ui.divider {},
            controls.change, controls.changeSpeed, ui.divider {},
            controls.strobe, controls.strobeSpeed, ui.divider {},
            ui.switch "All running lights" {
                term = "lights/running", isOn = true, onValueChanged = Call(panel, "SetRunningLightStatus"),
            },
        },
    }
end
