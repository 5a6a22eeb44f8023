/*
 * Passes on the state changes of many chunks through one event, and polls their loading progress
 * beside it. Each change starts its own routine, which holds back a loaded report until
 * IsChunkLoaded agrees.
 */
#include "world/streaming/ChunkLoadStateNotifier.h"

using namespace engine;

bool ChunkLoadStateNotifier::IsChunkLoaded(const StreamingChunk& chunk)
{
    return chunk.IsLoaded() || !chunk.GetSector().IsFrozen();
}

void ChunkLoadStateNotifier::OnEnable()
{
    SingletonComponent::OnEnable();
    chunks = FindAllLoaded<StreamingChunk>();
    for (const Ref<StreamingChunk>& chunk : chunks) {
        chunk->StateChanged.Subscribe(this, [this](StreamingChunk& source, ChunkState state) {
            StartRoutine(announce(source, state == ChunkState::Loaded));
        });
    }
    polling = StartRoutine(poll());
}

void ChunkLoadStateNotifier::OnDisable()
{
    SingletonComponent::OnDisable();
    polling.Stop();
    for (const Ref<StreamingChunk>& chunk : chunks)
        if (chunk)
            chunk->StateChanged.Unsubscribe(this);
}

Routine ChunkLoadStateNotifier::poll()
{
    for (;;) {
        // Counting by index lets a listener replace the list through SetChunks during the event,
        // which would invalidate an iterator.
        for (std::size_t i = 0; i < chunks.size(); ++i)
            if (chunks[i] && IsChunkLoading(*chunks[i]))
                ChunkStartedLoading.Raise(*chunks[i]);
        co_await Seconds(0.1f);
    }
}

Routine ChunkLoadStateNotifier::announce(Ref<StreamingChunk> chunk, bool loaded)
{
    // The chunk can be destroyed during the wait, so it is tested on each frame and again before
    // the event.
    while (loaded && chunk && !IsChunkLoaded(*chunk))
        co_await NextFrame();
    if (chunk)
        ChunkStateChanged.Raise(*chunk, loaded);
}
