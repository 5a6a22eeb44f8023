/*
 * Keeps a loading screen up while queued actions are outstanding. PerformLoading queues an action,
 * takes a lock and starts the loop if none is running; the loop waits for the screen, runs the
 * actions of living owners and polls until no lock is left. StoppedLoading gives one lock back,
 * and after a grace period the screen hides if none has been taken since. SmallLoaderIntermediate
 * only chooses which of the two loaders gets an action.
 */
#include "flow/loading/Loader.h"

#include "engine/core/Lists.h"
#include "engine/ui/graphics/Image.h"
#include "flow/rides/RideTicketData.h"

using namespace engine;

namespace {

constexpr float PollInterval = 0.1f;
/// Bridges the gap between one action's end and the next one's arrival.
constexpr float LockCheckDelay = 0.5f;
constexpr float HideDelay = 0.1f;

} // namespace

template <class T>
void Loader<T>::Describe(Fields<Loader>& fields)
{
    fields.Optional("showDelay", &Loader::showDelay);
}

template <class T>
void Loader<T>::PerformLoading(const Tracked* owner, LoadingAction action)
{
    actionQueue.push_back({lifetimeOf(owner), std::move(action)});
    owners.push_back(lifetimeOf(owner));
    ++lockCount;
    // A running loop finds the new action in the queue at its next poll, so neither the screen nor
    // the loop is started twice.
    if (isPerfomingActionLoop)
        return;
    this->StartRoutine(setScreen(true));
    this->StartRoutine(runActions());
}

template <class T>
void Loader<T>::StoppedLoading(const Tracked* owner)
{
    // An owner has one entry for each of its actions, so only the first match goes. With two
    // actions outstanding, the other entry and its lock remain.
    RemoveFirst(owners, lifetimeOf(owner));
    unlock();
}

template <class T>
Routine Loader<T>::runActions()
{
    isPerfomingActionLoop = true;
    while (!loadingScreenVisible)
        co_await Seconds(PollInterval);
    while (lockCount > 0) {
        while (!actionQueue.empty()) {
            // Taken off the queue before it is called, since an action may queue another one,
            // which this same inner loop then runs.
            const Queued next = std::move(actionQueue.front());
            actionQueue.pop_front();
            if (next.owner.IsAlive())
                next.action(*this);
        }
        // Owners that ended without reporting, including those whose action was just skipped, give
        // their locks back here; otherwise the count would never reach zero. With three locks and
        // two dead owners, one lock remains.
        for (auto orphans = std::erase_if(owners, std::not_fn(&Lifetime::IsAlive)); orphans > 0; --orphans)
            unlock();
        co_await Seconds(PollInterval);
    }
    isPerfomingActionLoop = false;
}

template <class T>
void Loader<T>::unlock()
{
    --lockCount;
    this->StartRoutine(checkLock());
}

template <class T>
Routine Loader<T>::checkLock()
{
    co_await Seconds(LockCheckDelay);
    // An action that arrived during the wait has raised the count again, and the screen stays up.
    // A count below zero is reset, so that the next lock counts as one.
    if (lockCount <= 0) {
        lockCount = 0;
        co_await setScreen(false);
    }
}

template <class T>
Routine Loader<T>::setScreen(bool show)
{
    co_await NextFrame();
    OnAnimatorStateChanged.Raise(show);
    co_await Seconds(show ? showDelay : HideDelay);
    // Changes only after the wait: actions are held back until the screen has had its time to
    // appear, and IsBusy stays true while it disappears.
    loadingScreenVisible = show;
    if (!show)
        OnFinishedLoading.Raise();
}

// The member templates are defined here only, so both loaders are instantiated here, to match the
// extern declarations in the header.
template class Loader<FullLoader>;
template class Loader<SmallLoader>;

void FullLoader::Describe(Fields<FullLoader>& fields)
{
    fields.Inherit<Loader<FullLoader>>();
    fields.Optional("backgroundField", &FullLoader::backgroundField);
    fields.Optional("patternField", &FullLoader::patternField);
    fields.Optional("defaultPattern", &FullLoader::defaultPattern);
    fields.Optional("defaultColor", &FullLoader::defaultColor);
    fields.Optional("defaultPatternColor", &FullLoader::defaultPatternColor);
}

void FullLoader::SetRideTicket(const RideTicketData& ticket)
{
    Log::Info("set ticket");
    if (patternField)
        patternField->GetObject().SetActive(true);
    paint(ticket.PatternTile(), ticket.BackgroundColor(), ticket.PatternColor());
}

void FullLoader::paint(std::shared_ptr<Sprite> pattern, Color background, Color patternColor)
{
    if (backgroundField)
        backgroundField->SetColor(background);
    if (patternField) {
        patternField->SetSprite(std::move(pattern));
        patternField->SetColor(patternColor);
    }
}

void SmallLoaderIntermediate::PerformLoading(const Tracked* owner, LoadingAction action)
{
    if (forcedFullScreen)
        FullLoader::Instance().PerformLoading(owner, std::move(action));
    else
        SmallLoader::Instance().PerformLoading(owner, std::move(action));
}

void SmallLoaderIntermediate::OnEnable()
{
    SingletonComponent::OnEnable();
    FullLoader::Instance().OnFinishedLoading.Subscribe(this, [this] { forcedFullScreen = false; });
}

void SmallLoaderIntermediate::OnDisable()
{
    SingletonComponent::OnDisable();
    // The full loader may be gone before this component, so it is checked first.
    if (FullLoader* loader = FullLoader::Existing())
        loader->OnFinishedLoading.Unsubscribe(this);
}
