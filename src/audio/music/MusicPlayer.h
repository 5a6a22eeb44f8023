#pragma once

#include "audio/music/Playlist.h"

/// Plays a ride's playlist, round and round. It sits on the ride's root, and uses the source below it that is tagged
/// "ride_music_player", or else one from the template "MusicPlayerAudioSourcePrefab". Songs are timed in game time, so
/// the source needs a TimeAffectedSound.
class MusicPlayer : public engine::Component {
public:
    engine::Status Validate() const override;

    /// Goes on where it paused; in random order it moves to another song. Does nothing while no song is selected.
    void Play();
    void Pause();
    float Volume() { return GetPlaylist().Volume; }
    void SetVolume(float newVolume);

    /// These take a position in the song library.
    void AddSongToSelected(int index);
    void RemoveSongFromSelected(int index);
    void SetPlaylistRandom(bool value) { GetPlaylist().IsRandom = value; }

    Playlist& GetPlaylist();

    /// It has deselected a song whose file can no longer be played.
    engine::Event<> OnSongDropped;

protected:
    void OnStart() override;

private:
    engine::AudioSource* findOrCreateSource();
    void playCurrentSong();
    void playNextSong();
    void chooseNextIndex();
    void removeSong(const std::shared_ptr<IPlayableClip>& song);
    void stopWaiting();
    engine::Routine waitForLoading(std::shared_ptr<IPlayableClip> song);
    engine::Routine waitForSongEnd();

    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<Playlist> myPlaylist;
    /// The current song has been handed to the source, so that Play resumes it.
    bool isSongLoaded = false;
};
