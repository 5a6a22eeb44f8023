#pragma once

#include "engine/streaming/Sector.h"
#include "foundation/core/SingletonComponent.h"

/// Speaks for all chunks that were active when it was enabled; later ones go unnoticed. It ends with the loaded scenes.
class ChunkLoadStateNotifier : public SingletonComponent<ChunkLoadStateNotifier> {
public:
    static bool IsChunkLoaded(const engine::StreamingChunk& chunk);
    /// Also true of a chunk that has finished.
    static bool IsChunkLoading(const engine::StreamingChunk& chunk) { return chunk.LoadProgress() > 0; }

    const engine::Refs<engine::StreamingChunk>& Chunks() const { return chunks; }
    void SetChunks(engine::Refs<engine::StreamingChunk> value) { chunks = std::move(value); }

    /// With true once a chunk's contents can be used, and with false at each of its other changes.
    engine::Event<engine::StreamingChunk&, bool> ChunkStateChanged;
    /// Ten times a second, for every chunk that IsChunkLoading.
    engine::Event<engine::StreamingChunk&> ChunkStartedLoading;

protected:
    bool dontDestroyOnLoad() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine poll();
    engine::Routine announce(engine::Ref<engine::StreamingChunk> chunk, bool loaded);

    engine::Refs<engine::StreamingChunk> chunks;
    engine::RoutineHandle polling;
};
