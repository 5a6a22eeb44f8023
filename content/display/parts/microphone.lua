-- The microphone tab: two buttons to hold while speaking, and the effects of the second.
local ui = require "kit.ui"

return function(display)
    local function talk(name, icon, term)
        return ui.button(name) { icon = icon, term = term, stacked = true, growX = 1, preferredWidth = 0 }
    end
    local function effect(name, term, slider)
        local switch = ui.switch(name) { term = term, width = 130, isOn = true }
        return switch, ui.row { fill = false, switch, slider }
    end
    local tab = MicTabGenerator {
        mic = talk("Speak", "microphone", "sound/speak"),
        micWithEffect = talk("Speak with effects", "echo", "sound/with_effects"),
        volumeSlider = ui.slider "Volume" { growX = 1 },
        echoSlider = ui.slider "Echo delay" { growX = 1, minValue = 0.05, maxValue = 1, value = 0.3 },
        pitchSlider = ui.slider "Pitch amount" { growX = 1, minValue = 0.5, maxValue = 2, value = 1 },
    }
    local echo, pitch
    tab.echoToggle, echo = effect("Echo", "sound/echo", tab.echoSlider)
    tab.pitchToggle, pitch = effect("Pitch", "sound/pitch", tab.pitchSlider)
    tab.tooltipTarget = ui.row "Talk" { tab.mic, tab.micWithEffect }

    display:tab {
        name = "Microphone", icon = "microphone", term = "sound/microphone_tab", title = "sound/microphone", order = 60,
        ui.caption { term = "sound/hold_to_speak" }, tab.tooltipTarget,
        ui.labelled { term = "sound/volume", labelWidth = 126, tab.volumeSlider }, ui.divider {}, echo, pitch,
    }
    display:run(tab)
end
