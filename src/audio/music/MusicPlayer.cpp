/*
 * Plays a ride's selected songs one after another through a single audio source. Play and
 * playNextSong lead to playCurrentSong, which hands the song to the source and starts
 * waitForLoading; this runs on into waitForSongEnd, which starts the next song and so closes the
 * circle. Position, volume, order and pause state live in the shared Playlist, while isSongLoaded
 * tells Play whether to resume the song or to begin it. stopWaiting ends the old routine before
 * playCurrentSong starts a new one.
 */
#include "audio/music/MusicPlayer.h"

#include "audio/library/SoundClipManager.h"
#include "audio/library/StreamedSoundClipLoader.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/scene/Assets.h"
#include "ride/registry/Ride.h"

using namespace engine;

namespace {

constexpr const char* SourceTag = "ride_music_player";

/// Null for an index outside the library.
std::shared_ptr<IPlayableClip> LibrarySong(int index)
{
    const PlayableClips& library = SoundClipManager::Instance().AvailableSongs();
    return IsIndex(library, index) ? library[index] : nullptr;
}

/// Brings the index into the selection, which must not be empty.
std::shared_ptr<IPlayableClip> CurrentSong(Playlist& playlist)
{
    playlist.CurrentSongIndex = std::clamp(playlist.CurrentSongIndex, 0, Count(playlist.SelectedSongs) - 1);
    return playlist.SelectedSongs[playlist.CurrentSongIndex];
}

bool IsLoading(const AudioSource* source)
{
    const StreamedSoundClipLoader* loader = StreamedSoundClipLoader::Existing();
    return source && loader && loader->IsLoadingFor(*source);
}

} // namespace

Status MusicPlayer::Validate() const
{
    if (!FindComponent<rides::Ride>())
        return Fail("needs a Ride on its object");
    return {};
}

Playlist& MusicPlayer::GetPlaylist()
{
    // The display may ask before this has started.
    if (!myPlaylist)
        myPlaylist = PlaylistManager::Instance().GetPlaylist(FindComponent<rides::Ride>()->RideId());
    return *myPlaylist;
}

void MusicPlayer::OnStart()
{
    source = findOrCreateSource();
    // A playlist that was left unpaused starts again here, with its current song from the
    // beginning. The call also fills myPlaylist, which the private methods use without a check.
    if (const Playlist& playlist = GetPlaylist(); !playlist.IsPaused && !playlist.SelectedSongs.empty())
        playCurrentSong();
}

AudioSource* MusicPlayer::findOrCreateSource()
{
    for (AudioSource* candidate : FindAllInChildren<AudioSource>())
        if (candidate->GetObject().Tag() == SourceTag)
            return candidate;
    const Object* audioSourcePrefab = LoadTemplate("MusicPlayerAudioSourcePrefab");
    if (!audioSourcePrefab)
        return nullptr;
    Object& created = Instantiate(*audioSourcePrefab, &GetTransform());
    created.SetTag(SourceTag);
    return created.FindComponent<AudioSource>();
}

void MusicPlayer::Play()
{
    Playlist& playlist = GetPlaylist();
    if (playlist.SelectedSongs.empty())
        return;
    // In random order Play also skips: Pause stops the running song, and the cleared isSongLoaded
    // makes the code below start the newly drawn one.
    if (playlist.IsRandom) {
        Pause();
        isSongLoaded = false;
        chooseNextIndex();
    }

    // Without wasPaused, a second Play during a song would start another waitForSongEnd beside the
    // first.
    const bool wasPaused = std::exchange(playlist.IsPaused, false);
    if (!isSongLoaded) {
        playCurrentSong();
    } else if (wasPaused && source) {
        source->Resume();
        StartRoutine(waitForSongEnd());
    }
}

void MusicPlayer::Pause()
{
    Playlist& playlist = GetPlaylist();
    if (std::exchange(playlist.IsPaused, true) || !source)
        return;
    // A song that has not begun, or has run out, cannot be resumed.
    if (IsLoading(source) || !source->IsPlaying())
        isSongLoaded = false;
    playlist.TimeElapsed = source->PlayPosition();
    source->Pause();
    stopWaiting();
}

void MusicPlayer::SetVolume(float newVolume)
{
    GetPlaylist().Volume = newVolume;
    if (source)
        source->SetVolume(newVolume);
}

void MusicPlayer::AddSongToSelected(int index)
{
    PlayableClips& selected = GetPlaylist().SelectedSongs;
    if (const auto song = LibrarySong(index); song && !Contains(selected, song))
        selected.push_back(song);
}

void MusicPlayer::RemoveSongFromSelected(int index)
{
    removeSong(LibrarySong(index));
}

void MusicPlayer::removeSong(const std::shared_ptr<IPlayableClip>& song)
{
    Playlist& playlist = GetPlaylist();
    if (!Contains(playlist.SelectedSongs, song))
        return;
    // Taken before the removal, after which the index points at the following song and the list
    // may be empty, which CurrentSong does not allow.
    const std::shared_ptr<IPlayableClip> current = CurrentSong(playlist);
    RemoveFirst(playlist.SelectedSongs, song);
    if (song->Name() != current->Name())
        return;

    if (playlist.SelectedSongs.empty()) {
        playlist.CurrentSongIndex = 0;
        // Pause sets IsPaused, so an emptied list takes the next branch and never reaches
        // playNextSong.
        Pause();
    }
    if (playlist.IsPaused) {
        playlist.TimeElapsed = 0;
        isSongLoaded = false;
    } else {
        // The later songs have moved up by one. In cyclic order, stepping back lets playNextSong
        // land on the follower: after index 2 is removed, 1 + 1 gives 2 again, and after index 0,
        // -1 + 1 gives 0.
        --playlist.CurrentSongIndex;
        playNextSong();
    }
}

void MusicPlayer::playCurrentSong()
{
    if (!source)
        return;
    stopWaiting();
    isSongLoaded = true;
    myPlaylist->TimeElapsed = 0;
    const std::shared_ptr<IPlayableClip> song = CurrentSong(*myPlaylist);
    song->Play(*source);
    StartRoutine(waitForLoading(song));
}

void MusicPlayer::playNextSong()
{
    chooseNextIndex();
    playCurrentSong();
}

void MusicPlayer::chooseNextIndex()
{
    int& index = myPlaylist->CurrentSongIndex;
    const int count = Count(myPlaylist->SelectedSongs);
    if (!myPlaylist->IsRandom) {
        index = index + 1 < count ? index + 1 : 0;
    } else if (count > 1) {
        // Draws until the index differs, which could never happen with a single song; hence the
        // test of count.
        for (const int before = index; index == before;)
            index = Random::Range(0, count);
    }
}

void MusicPlayer::stopWaiting()
{
    StopAllRoutines();
    if (IsLoading(source))
        StreamedSoundClipLoader::Instance().CancelFor(*source);
}

Routine MusicPlayer::waitForLoading(std::shared_ptr<IPlayableClip> song)
{
    while (IsLoading(source))
        co_await NextFrame();
    if (source && source->Clip()) {
        co_await waitForSongEnd();
        co_return;
    }
    // No clip after loading counts as a failure. The list may have changed meanwhile, so the index
    // is set to the song's present place, and removeSong then treats it as the current one.
    myPlaylist->CurrentSongIndex = IndexOf(myPlaylist->SelectedSongs, song);
    if (myPlaylist->CurrentSongIndex < 0)
        playNextSong();
    else
        removeSong(song);
    OnSongDropped.Raise();
}

Routine MusicPlayer::waitForSongEnd()
{
    // TimeElapsed is 0 for a fresh song and the paused position for a resumed one: a clip of 180
    // seconds that was paused at 50 waits another 130.
    co_await Seconds(source->Clip()->Length() - myPlaylist->TimeElapsed);
    playNextSong();
}
