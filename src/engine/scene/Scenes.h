#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/scene/Scene.h"

#include <deque>

namespace engine {

enum class LoadMode {
    /// In place of all loaded scenes. If the load fails, they stay.
    Replace,
    Add,
};

enum class Pace {
    /// All in the next frame.
    AtOnce,
    /// Over a few frames, for behind a loading screen.
    Brisk,
    /// Over many frames, a few milliseconds in each, for while the player plays. It hurries for a brisker request that
    /// waits behind it.
    Gentle,
};

/// How far a requested load or unload has come.
struct SceneRequest {
    /// Also after a failure, which has been logged.
    bool done = false;
    /// 0 to 1.
    float progress = 0;
    Status status;
};

/// A service that does ahead, a share in each frame, the work that a scene would otherwise cause all in the frame in
/// which it joins the others or leaves them. Which work is done when depends on counts, never on a clock.
class ScenePreparer {
public:
    virtual ~ScenePreparer() = default;

    /// Asked once a frame while an added scene is built and its objects still sleep, or while a scene that is still
    /// complete is about to go, until it answers true. The scene may end up staying, or change before it moves.
    virtual bool Prepare(const Scene& scene, bool arriving, Pace pace) = 0;
    /// Right after the scene's components have woken, or after its objects have gone; whether or not it was prepared.
    virtual void Moved(const Scene& scene, bool arrived) = 0;
};

/// Loads scenes by name, from content/scenes/NAME.lua. Requests are served in their order, at the start of a frame,
/// and the same work falls into the same frame on any machine. A service.
///
/// One file can serve a family of names: "Ticket/tango" without a file of its own runs scenes/Ticket/any.lua, which
/// reads "tango" as `...`.
class Scenes {
public:
    Scenes();
    ~Scenes();

    std::shared_ptr<const SceneRequest> Load(std::string name, LoadMode mode = LoadMode::Replace,
                                             Pace pace = Pace::Brisk);
    /// Inside the call, ahead of any request. A failure is returned, not logged.
    Status LoadNow(const std::string& name, LoadMode mode = LoadMode::Replace);

    /// Drops a request that is not done yet, with all that it has built. It ends as a failure that is not logged.
    void Cancel(const SceneRequest& request);

    std::shared_ptr<const SceneRequest> Unload(std::string name);
    /// Readies the scene's going at that pace, a share in each call, and tells when that is done and UnloadNow will
    /// cost no more than it must. True of a scene that is not loaded.
    bool PrepareUnload(std::string_view name, Pace pace);
    /// Safe from inside the scene's own callbacks. False when no such scene is loaded.
    bool UnloadNow(std::string_view name);

    bool Exists(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return Find(name) != nullptr; }
    /// Requested and not yet done.
    bool IsLoading(std::string_view name) const;
    bool IsBusy() const { return !queue.empty(); }
    Scene* Find(std::string_view name) const;
    /// The oldest loaded scene, which takes new objects. While there is none, a nameless one stands in.
    Scene& Active() const;

    /// Each is asked about every scene that is added or prepared for its going, until it is removed.
    void AddPreparer(ScenePreparer& preparer);
    void RemovePreparer(ScenePreparer& preparer);

    /// After the scene's components have woken, and before they start.
    Event<Scene&> Loaded;
    /// With the scene's name, after its objects are gone; also for each scene that is replaced.
    Event<const std::string&> Unloaded;

private:
    friend class World;
    struct Job;

    void advance();
    void cancelRequests();
    void finish(Job& job);
    void unload(std::vector<std::shared_ptr<Scene>> leaving);

    bool prepare(const Scene& scene, bool arriving, Pace pace);

    std::deque<std::unique_ptr<Job>> queue;
    std::vector<ScenePreparer*> preparers;
};

} // namespace engine
