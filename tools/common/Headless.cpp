/*
 * Starts and steps the game for tools that run without a window.
 */
#include "common/Headless.h"

#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"

using namespace engine;

Result<std::unique_ptr<Application>> StartHeadless(std::string scene, Resolution size,
                                                   const Application::Preparation& alsoPrepare)
{
    // This captures by reference, so it may only be called before StartHeadless returns. The file
    // system is replaced before alsoPrepare runs, which therefore already meets the one in memory.
    const auto prepare = [&](World& world) {
        RegisterAllClasses(Use<ClassRegistry>());
        world.Provide<FileSystem>(std::make_shared<MemoryFileSystem>());
        if (alsoPrepare)
            alsoPrepare(world);
    };
    return Application::Start({.windowSize = size, .scene = std::move(scene), .seed = 1, .headless = true}, prepare);
}

void RunFor(Application& application, float seconds)
{
    // A started frame counts whole: at 60 frames a second, 0.01 s gives 0.6 and steps once. Zero
    // or less steps nothing.
    for (int frame = 0; frame < seconds * Application::FramesPerSecond; ++frame)
        application.Step();
}
