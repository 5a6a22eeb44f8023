/*
 * Searches for the restraint time tracker once a second while enabled, then rewrites the text
 * whenever counting starts, advances or stops. Disabling ends both the search and the
 * subscriptions, and enabling begins again with a new search.
 */
#include "interface/console/ControlTimer.h"

#include "engine/lettering/WorldText.h"
#include "engine/scene/Search.h"

namespace VLM::Games::KLT::ControlConsole {

void ControlTimer::Describe(engine::Fields<ControlTimer>& fields)
{
    fields.Required("text", &ControlTimer::text);
}

void ControlTimer::OnEnable()
{
    StartRoutine(followTracker());
}

void ControlTimer::OnDisable()
{
    StopAllRoutines();
    // Still null when the timer is disabled before the search has found a tracker.
    if (!timeTracker)
        return;
    timeTracker->OnCountingStarted.Unsubscribe(this);
    timeTracker->OnCountIncremented.Unsubscribe(this);
    timeTracker->OnCountingStopped.Unsubscribe(this);
}

engine::Routine ControlTimer::followTracker()
{
    // The tracker comes with the park, which loads after the ride.
    while (!(timeTracker = engine::FindLoaded<rides::RestraintTimeTracker>()))
        co_await engine::Seconds(1);
    show(timeTracker->TimeInRide());
    timeTracker->OnCountingStarted.Subscribe(this, [this] { show(0); });
    timeTracker->OnCountIncremented.Subscribe(this, [this] { show(timeTracker->TimeInRide()); });
    timeTracker->OnCountingStopped.Subscribe(this, &ControlTimer::show);
}

void ControlTimer::show(float seconds)
{
    const int whole = engine::FloorToInt(seconds);
    // Hours are dropped: 3725 seconds are 62 whole minutes, 62 % 60 leaves 2, and 3725 % 60 leaves
    // 5, so the text reads 02:05.
    if (text)
        text->SetText(fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60));
}

} // namespace VLM::Games::KLT::ControlConsole
