/*
 * Runs a scene without a window, moves its clock to evening, waits for the queue, starts the light
 * change and saves one frame. An error at any of the checked steps goes back to the caller.
 */
#include "gallery/Poster.h"

#include "common/Headless.h"
#include "effects/lights/ISpotlightsController.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Search.h"
#include "world/daytime/SimpleTimeOfDay.h"

using namespace engine;

namespace {

constexpr float Evening = 21.5f;
/// Long enough for the sky to darken and for riders to take their seats.
constexpr float SecondsToQueue = 400;

} // namespace

Status DrawPoster(const std::filesystem::path& path)
{
    const auto started = StartHeadless("Ticket/firebird", Resolution{1280, 720});
    if (!started)
        return started.GetError();
    Application& application = **started;

    RunFor(application, 1);
    // A scene without a clock keeps its own time and is still drawn.
    if (auto* clock = FindLoaded<SimpleTimeOfDay>()) {
        clock->AutomateTime(false);
        clock->ChangeTime(Evening);
    }
    RunFor(application, SecondsToQueue);
    if (auto* show = FindLoaded<ISpotlightsLightChange>())
        show->StartLightChange();
    // Gives the light change time to show before the capture.
    RunFor(application, 2);
    const Result<Screenshot> picture = application.Capture();
    if (!picture)
        return picture.GetError();
    return picture->SaveJpeg(path);
}
