#include "engine/scene/World.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Search.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

struct QuitRequest {
    bool made = false;
};

} // namespace

World::World(std::uint64_t seed)
{
    // These come first so that they end last: every other service may hold objects or routines.
    Provide(std::make_shared<RandomNumbers>(seed));
    Use<Clock>();
    Use<Scheduler>();
    Use<Stage>();
    Use<Scenes>();
}

World::~World()
{
    ForEachLoaded<Component>([](Component& component) { component.OnQuit(); });
    Stage& stage = Use<Stage>();
    Use<Scenes>().cancelRequests();
    stage.Close(std::vector(stage.AllScenes()));
    Use<Scheduler>().clear();
    stage.FreeDestroyed();
}

void World::Step(float realSeconds)
{
    Clock& clock = Use<Clock>();
    Scheduler& scheduler = Use<Scheduler>();
    Stage& stage = Use<Stage>();
    CallLists& calls = stage.Calls();

    clock.BeginFrame(realSeconds);
    Use<Scenes>().advance();
    Run(&System::OnInput);
    calls.RunStarts();
    Run(&System::OnInterfaceInput);
    Run(&System::OnSceneInput);

    calls.RunFrame();
    calls.RunStarts();
    scheduler.resumeAfterFrame();
    Run(&System::OnTweens);
    Run(&System::OnNavigation);
    Run(&System::OnAnimation);

    Run(&System::OnBeforePhysics);
    while (clock.BeginPhysicsStep()) {
        calls.RunPhysicsStep();
        Run(&System::OnPhysicsStep);
        scheduler.resumeAfterPhysicsStep();
    }
    Run(&System::OnAfterPhysics);

    calls.RunLateFrame();
    // What was destroyed in this frame is not laid out beside what replaces it, nor heard or drawn once more.
    stage.DestroyDoomed();
    Run(&System::OnLayout);
    Run(&System::OnSound);
    Run(&System::OnDraw);

    stage.DestroyDoomed();
    scheduler.sweep();
    stage.FreeDestroyed();
    Run(&System::OnFrameEnd);
}

bool World::WantsToQuit() const
{
    return Use<QuitRequest>().made;
}

void Quit()
{
    Use<QuitRequest>().made = true;
}

} // namespace engine
