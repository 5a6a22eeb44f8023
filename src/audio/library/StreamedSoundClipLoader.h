#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/core/SingletonComponent.h"

#include <map>

/// Brings the player's files to audio sources, one request a source. It ends with the loaded scenes.
class StreamedSoundClipLoader : public SingletonComponent<StreamedSoundClipLoader> {
public:
    /// The source starts a moment later, and then `onPlaying` is called. A file that cannot be played is logged, and
    /// leaves the source without a clip. A new request for the source replaces this one.
    void StreamSong(std::string path, engine::AudioSource& sourceToPlayOn, std::function<void()> onPlaying);
    bool IsLoadingFor(const engine::AudioSource& source) const;
    void CancelFor(const engine::AudioSource& source);

protected:
    bool dontDestroyOnLoad() const override { return false; }

private:
    /// By the source's instance id.
    std::map<int, engine::RoutineHandle> runningCoroutines;
};
