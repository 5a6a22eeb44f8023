#pragma once

#include "audio/library/PlayableClips.h"
#include "foundation/core/SingletonComponent.h"

/// What a ride's music player is set to. It outlasts the ride, which may be unloaded, and is never saved.
struct Playlist {
    /// The ride's.
    std::string ID;
    bool IsPaused = true;
    bool IsRandom = false;
    /// In the order of play; none twice.
    PlayableClips SelectedSongs;
    /// Seconds into the current song at its last pause; 0 if it has not been paused.
    float TimeElapsed = 0;
    float Volume = 1;
    int CurrentSongIndex = 0;
};

/// Keeps one playlist for each ride. It ends with the loaded scenes.
class PlaylistManager : public SingletonComponent<PlaylistManager> {
public:
    /// A new one holds the whole library.
    std::shared_ptr<Playlist> GetPlaylist(const std::string& ID);

protected:
    bool dontDestroyOnLoad() const override { return false; }

private:
    std::vector<std::shared_ptr<Playlist>> playlists;
};
