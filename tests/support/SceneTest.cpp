/*
 * Gives a test a world that it steps by hand. Scenes are written as content files under fresh
 * names and added to those already loaded, and their parts are then looked up by name or class.
 * All the running of time goes through Step, so a test sees a fixed number of frames of fixed
 * length.
 */
#include "support/SceneTest.h"

#include "app/Register.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Scenes.h"

using namespace engine;

SceneTest::SceneTest()
{
    Restart();
}

SceneTest::~SceneTest() = default;

void SceneTest::Restart(std::uint64_t seed)
{
    // Without this the new world would be built while the old one is still alive.
    world.reset();
    world = std::make_unique<World>(seed);
    world->Provide<FileSystem>(files);
    RegisterAllClasses(Use<ClassRegistry>());
}

void SceneTest::DefineFile(std::string name, std::string text)
{
    Use<ContentFiles>().Define(std::move(name), std::move(text));
}

Status SceneTest::TryLoad(std::string_view lua)
{
    // The number goes on through a Restart, so no two scenes of a test share a name.
    const std::string name = fmt::format("Test{}", ++sceneCount);
    DefineFile("scenes/" + name + ".lua", std::string(lua));
    return Use<Scenes>().LoadNow(name, LoadMode::Add);
}

void SceneTest::Load(std::string_view lua)
{
    // An exception is how a helper ends a test that cannot go on.
    if (const Status status = TryLoad(lua); !status)
        throw std::runtime_error(status.Message());
}

void* SceneTest::get(const Cast& cast, std::string_view name)
{
    // Without a name the class alone decides. With one, the object itself is tried first, then its
    // transform, then its components in order.
    if (name.empty()) {
        if (void* found = detail::FindFirstLoaded(cast, Include::Inactive))
            return found;
    } else if (Object* object = FindObject(name, Include::Inactive)) {
        for (SceneItem* item : std::initializer_list<SceneItem*>{object, &object->GetTransform()})
            if (void* found = item->As(cast))
                return found;
        for (const std::unique_ptr<Component>& component : object->Components())
            if (void* found = component->As(cast))
                return found;
    }
    throw std::runtime_error(fmt::format("the scenes have no {} \"{}\"", TypeName(cast.type), name));
}

void SceneTest::Step(int frames, float frameTime)
{
    for (int i = 0; i < frames; ++i)
        world->Step(frameTime);
}

void SceneTest::RunFor(float seconds, float frameTime)
{
    // Rounded, because the division is seldom exact: 0.3 s at 60 frames per second is 18 frames.
    Step(RoundToInt(seconds / frameTime), frameTime);
}

bool SceneTest::RunUntil(FunctionRef<bool()> holds, float seconds, float frameTime)
{
    // The condition is checked before the first step and once more after the last. With 10 s that
    // is up to 600 steps and 601 checks; with 0 s it is one check and no step.
    for (int frames = RoundToInt(seconds / frameTime); !holds(); Step(1, frameTime))
        if (frames-- == 0)
            return false;
    return true;
}
