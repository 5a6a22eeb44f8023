/*
 * Counts frames over an interval of real time, turns the count into a rate when the interval ends,
 * and starts the next. The label repeats the last finished rate in between, so it changes once an
 * interval and not in each frame.
 */
#include "foundation/debug/FPSCounter.h"

#include "engine/platform/Screen.h"
#include "engine/ui/graphics/DeveloperOverlay.h"

using namespace engine;

void FPSCounter::Describe(Fields<FPSCounter>& fields)
{
    fields.Optional("showGUI", &FPSCounter::showGUI);
    fields.Optional("dontDestroy", &FPSCounter::dontDestroy);
    fields.Optional("updateInterval", &FPSCounter::updateInterval);
}

void FPSCounter::OnStart()
{
    // Comes before the first count, which needs a start time.
    beginInterval();
    if (dontDestroy)
        KeepAcrossScenes(*this);
}

void FPSCounter::OnFrame()
{
    // The frame in which the measuring begins ended before it.
    const double elapsed = Time::RealNow() - lastInterval;
    if (elapsed > 0)
        ++frames;
    if (elapsed > updateInterval) {
        // Divides by the time that really passed, not by the interval: 33 frames in 0.55 seconds
        // give 60, even if the interval is 0.5.
        fps = static_cast<float>(frames / elapsed);
        beginInterval();
    }
    if (showGUI)
        show();
}

void FPSCounter::beginInterval()
{
    lastInterval = Time::RealNow();
    frames = 0;
}

void FPSCounter::show() const
{
    const Screen& screen = Use<Screen>();
    // Integer arithmetic, so the multiplication comes first: a height of 1080 gives 21.
    const Rectangle area{20, 20, static_cast<float>(screen.Width()), static_cast<float>(screen.Height() * 2 / 100)};
    const ui::DeveloperOverlay::Style style{
        .fontSize = static_cast<float>(screen.Height() / 10), .color = {0, 0, 0.5f}, .align = ui::Alignment::TopLeft};
    Use<ui::DeveloperOverlay>().Label(area, fmt::format("{} fps", std::lround(fps)), style);
}
