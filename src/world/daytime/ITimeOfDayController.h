#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

/// The park's clock: `engine::FindLoaded<ITimeOfDayController>()`.
class ITimeOfDayController {
public:
    virtual ~ITimeOfDayController() = default;

    /// 0 to 23.
    virtual int CurrentHour() const = 0;
    /// 0 to 59.
    virtual int CurrentMinute() const = 0;

    /// Any number of hours: it is wrapped into one day.
    virtual void ChangeTime(float hours) = 0;
    virtual void AutomateTime(bool on) = 0;
    /// Game hours for each second, while the time runs by itself.
    virtual void ChangeTimeScale(float scale) = 0;

    /// Raised by ChangeTime only. To follow the running clock, ask it.
    engine::Event<> TimeDidChange;
};

/// For a routine to await, since the clock's scene may come later than its own: looks at once, and then every
/// `interval` seconds, until it can put the clock into `clock`.
engine::Routine FindTimeOfDay(engine::Ref<ITimeOfDayController>& clock, float interval);
