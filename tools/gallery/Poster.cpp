#include "gallery/Poster.h"

#include "app/Register.h"
#include "effects/lights/ISpotlightsController.h"
#include "engine/content/ClassRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "world/daytime/SimpleTimeOfDay.h"

using namespace engine;

namespace {

constexpr float Evening = 21.5f;
/// Long enough for the sky to darken and for riders to take their seats.
constexpr float SecondsToQueue = 400;

} // namespace

Status DrawPoster(const std::filesystem::path& path)
{
    const auto prepare = [](World& world) {
        RegisterAllClasses(Use<ClassRegistry>());
        world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
    };
    const auto started = Application::Start(
        {.windowSize = Resolution{1280, 720}, .scene = "Ticket/firebird", .seed = 1, .headless = true}, prepare);
    if (!started)
        return started.GetError();
    Application& application = **started;
    const auto runFor = [&](float seconds) {
        for (int frame = 0; frame < seconds * Application::FramesPerSecond; ++frame)
            application.Step();
    };

    runFor(1);
    if (auto* clock = FindLoaded<SimpleTimeOfDay>()) {
        clock->AutomateTime(false);
        clock->ChangeTime(Evening);
    }
    runFor(SecondsToQueue);
    if (auto* show = FindLoaded<ISpotlightsLightChange>())
        show->StartLightChange();
    runFor(2);
    const Result<Screenshot> picture = application.Capture();
    if (!picture)
        return picture.GetError();
    return picture->SaveJpeg(path);
}
