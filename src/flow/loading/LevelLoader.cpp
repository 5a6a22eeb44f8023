/*
 * Runs scene loads as actions of the full loader and keeps a set of scene names, fed by the scene
 * events and by its own requests. A load reports to the loader whether it succeeded, failed or was
 * skipped, so the screen's lock is given back. LeaveScene stands apart: it unloads a scene,
 * releases assets over several frames and then runs a follow-up.
 */
#include "flow/loading/LevelLoader.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Scheduler.h"
#include "flow/loading/Loader.h"
#include "flow/rides/RideTicketData.h"

using namespace engine;

namespace {

struct State {
    Ref<LevelLoader> _instance;
};

Routine ReleaseAssets(std::function<void()> then)
{
    Use<Assets>().ReleaseUnused();
    for (int pass = 0; pass < 10; ++pass) {
        co_await NextFrame();
        Use<Assets>().ReleaseUnused();
    }
    then();
}

} // namespace

LevelLoader& LevelLoader::Instance()
{
    Ref<LevelLoader>& instance = Use<State>()._instance;
    if (!instance)
        instance = CreateObject("_Level Loader").Add<LevelLoader>();
    return *instance;
}

void LevelLoader::LeaveScene(std::string_view name, std::function<void()> then)
{
    Use<Scenes>().UnloadNow(name);
    Use<Scheduler>().Run(nullptr, ReleaseAssets(std::move(then)));
}

void LevelLoader::loadLevel(const std::string& name)
{
    FullLoader::Instance().SetDefault();
    request(name, LoadMode::Replace);
}

void LevelLoader::loadLevel(const RideTicketData& ticket)
{
    // Must come before the ticket is set, since it paints the default look and would cover the
    // ticket's colours.
    loadLevel(ticket.RideScene());
    FullLoader::Instance().SetRideTicket(ticket);
}

void LevelLoader::OnEnable()
{
    Use<Scenes>().Loaded.Subscribe(this, [this](Scene& scene) { loadedScenes.insert(scene.Name()); });
    Use<Scenes>().Unloaded.Subscribe(this, [this](const std::string& name) { loadedScenes.erase(name); });
}

void LevelLoader::OnDisable()
{
    Use<Scenes>().Loaded.Unsubscribe(this);
    Use<Scenes>().Unloaded.Unsubscribe(this);
}

void LevelLoader::request(const std::string& name, LoadMode mode)
{
    FullLoader::Instance().PerformLoading(
        this, [this, name, mode](ILoader& loader) { StartRoutine(load(loader, name, mode)); });
}

Routine LevelLoader::load(ILoader& loader, std::string name, LoadMode mode)
{
    // The insert fails for a name already in the set, so a second request for a scene that is
    // still loading goes straight to the report.
    if (loadedScenes.insert(name).second) {
        const std::shared_ptr<const SceneRequest> loading = Use<Scenes>().Load(name, mode);
        while (!loading->done)
            co_await NextFrame();
        // The name was entered before the load began. After a failure it has to go, or later
        // requests for this scene would be skipped.
        if (!loading->status)
            loadedScenes.erase(name);
    }
    loader.StoppedLoading(this);
}
