/*
 * Polls the loaded scenes for a clock, suspending the awaiting routine between looks until one
 * turns up.
 */
#include "world/daytime/ITimeOfDayController.h"

#include "engine/scene/Search.h"

using namespace engine;

Routine FindTimeOfDay(Ref<ITimeOfDayController>& clock, float interval)
{
    for (clock = FindLoaded<ITimeOfDayController>(); !clock; clock = FindLoaded<ITimeOfDayController>())
        co_await Seconds(interval);
}
