-- The clock, with the time of day and the game's speed below it.
local ui = require "kit.ui"

return function(display)
    local slider = ui.slider "Hour" { maxValue = 23.999, growX = 1 }
    local label = ui.heading { term = "Time" }
    local low = ui.caption "Low" { term = "0h", width = 26 }
    local high = ui.caption "High" { term = "24h", width = 32, align = "Right" }
    local slow = ui.button "Slow motion" { icon = "slow-motion", term = "display/slow_motion",
        growX = 1, preferredWidth = 0 }
    local fast = ui.button "Fast forward" { icon = "fast-forward", term = "display/fast_forward",
        growX = 1, preferredWidth = 0 }

    local clock = display.fairground
        and StatusBarTimeHandler {
            timeSlider = slider, timeSliderLabelText = label, timeSliderMinText = low, timeSliderMaxText = high,
        }
        or KLT4_TimeOfDayUI { timeSlider = slider }
    local automatic = display.fairground
        and ui.switch "Automatic time" { term = "display/run_clock",
            onValueChanged = Call(clock, "toggleAutomaticTime") }

    local button = display:dropdown {
        name = "Clock", icon = "clock", text = "--:--", width = 340,
        ui.column { spacing = 0, padding = { 4, 2, 4, 0 },
            label, ui.row { spacing = 4, low, slider, high }, automatic },
        ui.row { slow, fast },
    }
    -- As wide as the widest time, so that the status bar holds still.
    local time = button:find "Label"
    time:add(LayoutElement { preferredWidth = 46 })
    clock[display.fairground and "timeText" or "timeOfDayText"] = time

    display:run(clock)
    display:run(GameSpeedHandler { SlowButton = slow, FastForwardButton = fast })
end
