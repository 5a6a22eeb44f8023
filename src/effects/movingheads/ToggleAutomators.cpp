/*
 * Steps a lamp through colours or cookies with repeating timed calls. Each step asks for the
 * stored index plus one, and show turns an index past the end into 0, which closes the round.
 */
#include "effects/movingheads/ToggleAutomators.h"

#include "effects/movingheads/SpotlightController.h"
#include "engine/core/Lists.h"

using namespace engine;

void AutomatorToggleColorArray::recalculate()
{
    // Without this, the calls of an earlier recalculate would go on stepping beside the new ones.
    CancelTimedCalls();
    if (IntervalTime <= 0 || AvailableColors.empty())
        return;
    // At the very end of a round the quotient can round up to the count.
    show(std::clamp(FloorToInt(LoopProgress / IntervalTime), 0, Count(AvailableColors) - 1));
    // The first wait is only the rest of the current colour's time. With an interval of 2 and a
    // progress of 5, colour 2 shows for 1 s, then a step follows every 2 s.
    if (AvailableColors.size() > 1)
        CallRepeatedly(IntervalTime - std::fmod(LoopProgress, IntervalTime), IntervalTime, [this] { nextColor(); });
}

void AutomatorToggleColorArray::show(int index)
{
    currentColor = IsIndex(AvailableColors, index) ? index : 0;
    if (auto* lightColorable = FindComponent<ILightColorable>(); lightColorable && !AvailableColors.empty())
        lightColorable->SetCurrentColor(AvailableColors[currentColor]);
}

void AutomatorToggleCookieArray::OnStart()
{
    if (IntervalTime <= 0)
        return;
    show(0);
    if (AvailableCookies.size() > 1)
        CallRepeatedly(IntervalTime, IntervalTime, [this] { show(currentCookie + 1); });
}

void AutomatorToggleCookieArray::show(int index)
{
    currentCookie = IsIndex(AvailableCookies, index) ? index : 0;
    if (auto* spotlightController = FindComponent<SpotlightController>();
        spotlightController && !AvailableCookies.empty())
        spotlightController->SetSpotlightCookie(AvailableCookies[currentCookie]);
}
