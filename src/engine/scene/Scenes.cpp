/*
 * Turns requests to load and unload scenes into jobs, and works them off in order. A load runs the
 * scene's script, lets a Builder make the objects and read their fields, and may ask the preparers
 * for work ahead; its state stays in the Job between frames. `advance` gives the front job its
 * share, and a job that is through goes to `finish`, which opens the scene on the Stage or closes
 * it and tells preparers and listeners. The calls ending in Now take the same last steps without
 * the queue.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Script.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// In the Reader's units of work, which stand for microseconds without depending on the machine.
int BudgetOf(Pace pace)
{
    return pace == Pace::Gentle ? 1'500 : (pace == Pace::Brisk ? 50'000 : std::numeric_limits<int>::max());
}

constexpr int WorkOfScriptSlice = 500;

/// The scene's own file, or else the one that serves its folder.
std::string FileOf(std::string_view sceneName)
{
    // "Ticket/tango" without a file of its own gives "scenes/Ticket/any.lua". A name without a
    // slash has no folder to fall back on, so its own path comes back even when no such file
    // exists.
    std::string own = fmt::format("scenes/{}.lua", sceneName);
    const std::size_t slash = sceneName.rfind('/');
    if (slash == sceneName.npos || Use<ContentFiles>().Exists(own))
        return own;
    return fmt::format("scenes/{}/any.lua", sceneName.substr(0, slash));
}

} // namespace

struct Scenes::Job {
    /// Does one frame's share, and tells whether the scene is built or has failed. A gentle load begins each of its
    /// steps in a new frame, and leaves the last frame to the waking of the scene.
    bool Build()
    {
        constexpr std::array Steps{&Job::runScript, &Job::createObjects, &Job::readFields, &Job::dropDescription,
                                   &Job::prepareArrival};
        // A failed step sets the status, which ends the loop before the next step; Build then
        // gives true so that the job can be finished as a failure.
        while (stepsDone < Steps.size() && request->status) {
            if (!(this->*Steps[stepsDone])())
                return false;
            ++stepsDone;
            if (pace == Pace::Gentle)
                return false;
        }
        return true;
    }

    bool runScript()
    {
        if (!script && !Use<ContentFiles>().Exists(FileOf(name))) {
            request->status = Fail("there is no scene named \"{}\"", name);
            return true;
        }
        // For a name without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole name is
        // passed.
        if (!script)
            script.emplace(FileOf(name), name.substr(name.rfind('/') + 1));
        // The budget is charged after each slice that leaves the script unfinished. A gentle load
        // has 1500, so it runs at most three slices of 500 before it gives up the frame; `script`
        // keeps its place for the next call.
        for (int budget = BudgetOf(pace); !script->Advance();)
            if ((budget -= WorkOfScriptSlice) <= 0)
                return false;
        if (!script->Outcome())
            request->status = script->Outcome().GetError();
        return true;
    }

    bool createObjects()
    {
        scene = std::make_shared<Scene>(name, Scene::State::Building);
        builder.emplace(*script->Outcome());
        builder->CreateObjects(scene);
        script.reset();
        return true;
    }

    bool readFields()
    {
        const bool built = builder->Advance(BudgetOf(pace));
        // Fields fill the stretch from 0.2 to 0.95, so a builder halfway through shows 0.575;
        // `finish` sets the 1.
        request->progress = Lerp(0.2f, 0.95f, builder->Progress());
        request->status = builder->GetStatus();
        return built;
    }

    bool dropDescription()
    {
        // A step of its own, so that a gentle load frees the builder in a separate frame.
        builder.reset();
        return true;
    }

    /// A scene that replaces the others, or that is wanted at once, wakes as it is.
    bool prepareArrival()
    {
        return mode != LoadMode::Add || pace == Pace::AtOnce || Use<Scenes>().prepare(*scene, true, pace);
    }

    std::string name;
    /// None for an unload.
    std::optional<LoadMode> mode;
    // Unloads and LoadNow keep this default, so an unload does not end the frame's serving in
    // `advance`.
    Pace pace = Pace::AtOnce;
    std::shared_ptr<SceneRequest> request = std::make_shared<SceneRequest>();
    std::size_t stepsDone = 0;
    std::optional<Script> script;
    std::shared_ptr<Scene> scene;
    std::optional<Builder> builder;
};

// Defined here because destroying the queue needs the complete Job.
Scenes::Scenes() = default;
Scenes::~Scenes() = default;

std::shared_ptr<const SceneRequest> Scenes::Load(std::string name, LoadMode mode, Pace pace)
{
    Job& job = *queue.emplace_back(std::make_unique<Job>());
    job.name = std::move(name);
    job.mode = mode;
    job.pace = pace;
    return job.request;
}

Status Scenes::LoadNow(const std::string& name, LoadMode mode)
{
    // This job never enters the queue, so neither IsLoading nor Cancel can find it.
    Job job{name, mode};
    while (!job.Build())
        continue;
    finish(job);
    return job.request->status;
}

void Scenes::Cancel(const SceneRequest& request)
{
    const auto found = std::ranges::find_if(queue, [&](const auto& job) { return job->request.get() == &request; });
    if (found == queue.end())
        return;
    // Taken out of the queue first and destroyed on return, so whatever the end of a half-built
    // scene sets off meets a queue without this job.
    const std::unique_ptr<Job> job = std::move(*found);
    queue.erase(found);
    *job->request = {.done = true, .status = Fail("the request for \"{}\" was cancelled", job->name)};
}

std::shared_ptr<const SceneRequest> Scenes::Unload(std::string name)
{
    Job& job = *queue.emplace_back(std::make_unique<Job>());
    job.name = std::move(name);
    return job.request;
}

bool Scenes::UnloadNow(std::string_view name)
{
    Scene* scene = Find(name);
    if (scene)
        unload({scene->shared_from_this()});
    return scene != nullptr;
}

bool Scenes::PrepareUnload(std::string_view name, Pace pace)
{
    const Scene* scene = Find(name);
    return !scene || prepare(*scene, false, pace);
}

void Scenes::AddPreparer(ScenePreparer& preparer)
{
    preparers.push_back(&preparer);
}

void Scenes::RemovePreparer(ScenePreparer& preparer)
{
    std::erase(preparers, &preparer);
}

bool Scenes::prepare(const Scene& scene, bool arriving, Pace pace)
{
    bool done = true;
    // Walks a copy, so a preparer may add or remove preparers meanwhile. Prepare stands before `&&
    // done` so that each one gets its share of the frame even when an earlier one is not ready.
    for (ScenePreparer* preparer : std::vector(preparers))
        done = preparer->Prepare(scene, arriving, pace) && done;
    return done;
}

bool Scenes::Exists(std::string_view name) const
{
    return Use<ContentFiles>().Exists(FileOf(name));
}

bool Scenes::IsLoading(std::string_view name) const
{
    return std::ranges::any_of(queue, [name](const auto& job) { return job->mode && job->name == name; });
}

Scene* Scenes::Find(std::string_view name) const
{
    // The nameless scene cannot be found, and so cannot be unloaded by name.
    for (const std::shared_ptr<Scene>& scene : Use<Stage>().AllScenes())
        if (!name.empty() && scene->Name() == name)
            return scene.get();
    return nullptr;
}

Scene& Scenes::Active() const
{
    return Use<Stage>().ActiveScene();
}

void Scenes::advance()
{
    // What a scene requests while it wakes waits for the next frame, by when the scene has started.
    for (std::size_t waiting = queue.size(); waiting > 0 && !queue.empty(); --waiting) {
        const auto isUrgent = [](const auto& job) { return job->mode && job->pace != Pace::Gentle; };
        // The change of pace lasts for the rest of the job. Unloads waiting behind do not count as
        // urgent.
        if (queue.front()->pace == Pace::Gentle && std::ranges::any_of(queue, isUrgent))
            queue.front()->pace = Pace::Brisk;
        if (queue.front()->mode && !queue.front()->Build())
            return;
        // The job leaves the queue before `finish`, whose callbacks may add requests or clear the
        // queue.
        const std::unique_ptr<Job> job = std::move(queue.front());
        queue.pop_front();
        if (!job->request->status)
            Log::Error("{}", job->request->status.Message());
        finish(*job);
        // Unloads and loads at once let the next job start in the same frame; any other finished
        // job ends the serving, so two such scenes do not wake in one frame.
        if (job->pace != Pace::AtOnce)
            return;
    }
}

void Scenes::cancelRequests()
{
    queue.clear();
}

void Scenes::finish(Job& job)
{
    Stage& stage = Use<Stage>();
    if (!job.mode) {
        UnloadNow(job.name);
    } else if (job.request->status) {
        // The old scenes go only now that the new one is fully built, which is why a failed load
        // leaves them in place. The first entry of the list is not among them.
        if (job.mode == LoadMode::Replace)
            unload({stage.AllScenes().begin() + 1, stage.AllScenes().end()});
        stage.Open(job.scene);
        for (ScenePreparer* preparer : std::vector(preparers))
            preparer->Moved(*job.scene, true);
        Loaded.Raise(*job.scene);
    }
    // Set last, also after a failure: handlers of Loaded and Unloaded still see the request as not
    // done.
    job.request->progress = 1;
    job.request->done = true;
}

void Scenes::unload(std::vector<std::shared_ptr<Scene>> leaving)
{
    // `leaving` shares ownership, so the scenes and their names outlast Close for the calls below.
    // The preparers hear of all the scenes before the first Unloaded is raised.
    Use<Stage>().Close(leaving);
    for (const std::shared_ptr<Scene>& scene : leaving)
        for (ScenePreparer* preparer : std::vector(preparers))
            preparer->Moved(*scene, false);
    for (const std::shared_ptr<Scene>& scene : leaving)
        if (!scene->Name().empty())
            Unloaded.Raise(scene->Name());
}

} // namespace engine
