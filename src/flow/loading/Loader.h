#pragma once

#include "foundation/core/SingletonComponent.h"

#include <deque>

namespace engine {
class Sprite;
namespace ui {
class Image;
}
} // namespace engine

class ILoader;
class RideTicketData;

/// Work that the player must not watch. It calls StoppedLoading once, at once or later, on the loader that it is given.
using LoadingAction = std::function<void(ILoader&)>;

///     FullLoader::Instance().PerformLoading(this, [this](ILoader& loader) {
///         fillPool();
///         loader.StoppedLoading(this);
///     });
class ILoader {
public:
    virtual ~ILoader() = default;

    /// Runs the action once the screen is up. If its owner ends first, or before it has reported, the action counts
    /// as stopped. The owner may be null.
    virtual void PerformLoading(const engine::Tracked* owner, LoadingAction action) = 0;
    /// With the owner that handed the action in.
    virtual void StoppedLoading(const engine::Tracked* owner) = 0;
};

/// The lock, the queue and the timing that both loaders share. All waits are in game time. They outlive the scenes.
template <class T>
class Loader : public SingletonComponent<T>, public ILoader {
public:
    static void Describe(engine::Fields<Loader>& fields);

    void PerformLoading(const engine::Tracked* owner, LoadingAction action) override;
    void StoppedLoading(const engine::Tracked* owner) override;

    /// Seconds that the screen takes to appear.
    float ShowDelay() const { return showDelay; }
    /// Whether an action is outstanding, or the screen still counts as visible.
    bool IsBusy() const { return lockCount > 0 || loadingScreenVisible; }

    /// The screen begins to appear, or to disappear.
    engine::Event<bool> OnAnimatorStateChanged;
    /// The screen has disappeared. Actions that end close together each raise it.
    engine::Event<> OnFinishedLoading;

private:
    struct Queued {
        engine::Lifetime owner;
        LoadingAction action;
    };

    /// The loader itself stands in for no owner.
    engine::Lifetime lifetimeOf(const engine::Tracked* owner) const { return (owner ? owner : this)->GetLifetime(); }
    engine::Routine runActions();
    void unlock();
    engine::Routine checkLock();
    engine::Routine setScreen(bool show);

    float showDelay = 0.5f;

    std::deque<Queued> actionQueue;
    /// One entry for each action that has not reported yet.
    std::vector<engine::Lifetime> owners;
    bool isPerfomingActionLoop = false;
    bool loadingScreenVisible = false;
    int lockCount = 0;
};

/// The loading screen that covers everything.
class FullLoader : public Loader<FullLoader> {
public:
    static void Describe(engine::Fields<FullLoader>& fields);

    void SetRideTicket(const RideTicketData& ticket);
    void SetDefault() { paint(defaultPattern, defaultColor, defaultPatternColor); }

private:
    void paint(std::shared_ptr<engine::Sprite> pattern, engine::Color background, engine::Color patternColor);

    engine::Ref<engine::ui::Image> backgroundField;
    engine::Ref<engine::ui::Image> patternField;
    std::shared_ptr<engine::Sprite> defaultPattern;
    engine::Color defaultColor;
    engine::Color defaultPatternColor;
};

/// The indicator in a corner, for parts of the level that stream in while the player walks.
class SmallLoader : public Loader<SmallLoader> {};

/// Hands the actions of streamed parts to the small loader, or to the full one while that is forced.
class SmallLoaderIntermediate : public SingletonComponent<SmallLoaderIntermediate> {
public:
    void PerformLoading(const engine::Tracked* owner, LoadingAction action);

    /// It lasts until the full screen has next disappeared.
    bool ForcedFullScreen() const { return forcedFullScreen; }
    void SetForcedFullScreen(bool forced) { forcedFullScreen = forced; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool forcedFullScreen = false;
};

extern template class Loader<FullLoader>;
extern template class Loader<SmallLoader>;
