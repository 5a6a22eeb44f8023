#pragma once

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryFileSystem.h"
#include "support/LogWatch.h"
#include "support/Near.h"

/// A world without a window, with every class of the game registered. Any error in the log that the test does not
/// take from `log` fails it.
class SceneTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    SceneTest();
    ~SceneTest() override;

    /// Ends the world as quitting does, and begins a new one.
    void Restart(std::uint64_t seed = 1);

    /// Lets the scenes of this test name its own classes.
    template <class... Classes>
    void Register()
    {
        engine::Use<engine::ClassRegistry>().Add<Classes...>();
    }

    /// Makes up a content file, such as "scenes/Menu.lua".
    void DefineFile(std::string name, std::string text);
    /// Adds a scene written in Lua. It has woken on return, and starts with the first step.
    void Load(std::string_view lua);
    engine::Status TryLoad(std::string_view lua);

    /// The component on the object of that name or path, active or not, or the first of its class. It must exist.
    template <class T = engine::Object>
    T& Get(std::string_view name = {})
    {
        return *static_cast<T*>(get(engine::CastTo<T>(), name));
    }

    void Step(int frames = 1, float frameTime = FrameTime);
    /// Steps through so much real time.
    void RunFor(float seconds, float frameTime = FrameTime);
    /// Steps until the condition holds; false when it has not within that much real time.
    [[nodiscard]] bool RunUntil(engine::FunctionRef<bool()> holds, float seconds = 10, float frameTime = FrameTime);

    LogWatch log;
    /// The player's files. They are empty at first, and last through a Restart.
    const std::shared_ptr<engine::MemoryFileSystem> files = std::make_shared<engine::MemoryFileSystem>();
    std::unique_ptr<engine::World> world;

private:
    static void* get(const engine::Cast& cast, std::string_view name);

    int sceneCount = 0;
};
