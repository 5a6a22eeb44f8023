-- Wires each control from its input to its element: engine switch, upper limits, parking, lower limits.
-- Records `control.switch`.

local function wire(ride, control)
    local last = control.input
    local function append(stage)
        stage.input = last
        last = control.object:add(stage)
        return stage
    end
    local function atMost(value, when)
        append(LimitMaxValueWhenConstraintApplies { constraint = when, maxValue = value })
    end
    local moves = control.kind == "motor" or control.kind == "hydraulic"

    -- A selector skips the positions that it is turned past, and parking leaves it where it is.
    if control.maxValue then append(CommitInputWhenNotChanging { stableTime = 0.6 }) end
    if moves and not control.onOff then control.switch = append(ActivatableElementValueDecorator {}) end
    if moves then atMost(control.creep or 0, ride.security.notClosed) end
    for _, limit in ipairs(control.limits) do
        if limit.max then atMost(limit.max, limit.when) end
    end
    if ride.parking and control.kind ~= "brake" and not control.maxValue then
        control.parking = append(control.parking or PushValuesToZeroOnParking {})
        -- Parking drives a motor past the limits before it.
        if control.kind == "motor" and not control.creep then
            append(StaticValueIfRestraintsOpen { restraintController = ride.security.guard })
        end
    end
    for _, limit in ipairs(control.limits) do
        if limit.min then
            append(LimitMinValueWhenConstraintApplies { constraint = limit.when, minValue = limit.min })
        end
    end
    if control.sound then
        control.object:add(AudioSource { clip = control.sound, playOnEnable = false, spatialBlend = 1,
            maxDistance = 30 })
        append(AudioValueDecorator {})
    end
    control.element.valueProvider = last
end

return function(ride)
    for _, control in ipairs(ride.controls) do wire(ride, control) end
end
