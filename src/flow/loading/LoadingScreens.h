#pragma once

#include "engine/streaming/Sector.h"

class ILoader;

/// Sets the flag "visible" of the animator beside it as the full loader asks. A clip of one second lasts the show
/// delay.
class FullScreenLoadingAnimation : public engine::Component {
public:
    engine::Status Validate() const override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows and hides the small indicator by its scale.
class SmallLoadingAnimation : public engine::Component {
protected:
    void OnWake() override { show(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void show(bool shown);
};

/// Keeps a loader up while a chunk comes or goes.
class StreamingLoadScreenManager : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void chunkStartedLoading(engine::StreamingChunk& chunk);
    void chunkStateChanged(engine::StreamingChunk& chunk, bool loaded);
    engine::Routine waitFor(engine::Ref<engine::StreamingChunk> chunk, ILoader& loader);

    engine::Refs<engine::StreamingChunk> chunksToBeLoaded;
};
