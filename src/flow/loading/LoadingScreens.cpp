/*
 * Links the loaders to what the player sees, and streamed chunks to the loaders. Two components
 * follow the screen event of the full and of the small loader, one through an animator flag, the
 * other by scale. StreamingLoadScreenManager turns chunk changes into loader actions, each of
 * which polls its chunk until it has settled and then reports.
 */
#include "flow/loading/LoadingScreens.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "flow/loading/Loader.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

using namespace engine;

Status FullScreenLoadingAnimation::Validate() const
{
    if (!FindComponent<Animator>())
        return Fail("needs an Animator beside it");
    return {};
}

void FullScreenLoadingAnimation::OnWake()
{
    // A delay of 0.5 gives speed 2, at which a clip of one second takes half a second. A delay of
    // zero has no such speed, so the animator keeps its own.
    if (const float delay = FullLoader::Instance().ShowDelay(); delay > 0)
        FindComponent<Animator>()->SetSpeed(1 / delay);
}

void FullScreenLoadingAnimation::OnEnable()
{
    FullLoader::Instance().OnAnimatorStateChanged.Subscribe(
        this, [this](bool visible) { FindComponent<Animator>()->SetBool("visible", visible); });
}

void FullScreenLoadingAnimation::OnDisable()
{
    if (FullLoader* loader = FullLoader::Existing())
        loader->OnAnimatorStateChanged.Unsubscribe(this);
}

void SmallLoadingAnimation::OnEnable()
{
    SmallLoader::Instance().OnAnimatorStateChanged.Subscribe(this, &SmallLoadingAnimation::show);
}

void SmallLoadingAnimation::OnDisable()
{
    if (SmallLoader* loader = SmallLoader::Existing())
        loader->OnAnimatorStateChanged.Unsubscribe(this);
}

void SmallLoadingAnimation::show(bool shown)
{
    // Scaling to zero leaves the object enabled. Deactivating it would run OnDisable and drop the
    // very subscription that has to show it again.
    GetTransform().SetLocalScale(shown ? Vector3::One : Vector3::Zero);
}

void StreamingLoadScreenManager::OnEnable()
{
    ChunkLoadStateNotifier& notifier = ChunkLoadStateNotifier::Instance();
    notifier.ChunkStateChanged.Subscribe(this, &StreamingLoadScreenManager::chunkStateChanged);
    notifier.ChunkStartedLoading.Subscribe(this, &StreamingLoadScreenManager::chunkStartedLoading);
}

void StreamingLoadScreenManager::OnDisable()
{
    if (ChunkLoadStateNotifier* notifier = ChunkLoadStateNotifier::Existing()) {
        notifier->ChunkStateChanged.Unsubscribe(this);
        notifier->ChunkStartedLoading.Unsubscribe(this);
    }
}

void StreamingLoadScreenManager::chunkStartedLoading(StreamingChunk& chunk)
{
    // A chunk already in the list gets no second action; it leaves the list once it is reported as
    // loaded.
    if (chunk.IsLoaded() || Contains(chunksToBeLoaded, &chunk))
        return;
    chunksToBeLoaded.push_back(chunk);
    SmallLoaderIntermediate::Instance().PerformLoading(
        this, [this, awaited = Ref(chunk)](ILoader& loader) { StartRoutine(waitFor(awaited, loader)); });
}

void StreamingLoadScreenManager::chunkStateChanged(StreamingChunk& chunk, bool loaded)
{
    if (loaded)
        RemoveFirst(chunksToBeLoaded, &chunk);
    else if (!chunk.IsUnloaded())
        chunkStartedLoading(chunk);
}

Routine StreamingLoadScreenManager::waitFor(Ref<StreamingChunk> chunk, ILoader& loader)
{
    // Ends when the chunk is gone, fully loaded or unloaded, and the report follows in each case,
    // so no lock is left behind. At a progress of 0.99 it still waits.
    while (chunk && chunk->LoadProgress() != 1 && !chunk->IsUnloaded())
        co_await NextFrame();
    loader.StoppedLoading(this);
}
