/*
 * Connects the controls of the music tab with the MusicPlayer of the active ride. RideChanged
 * rebuilds the song toggles and shows the new player's state; after that, input goes to the
 * player, and the display is read back from its playlist. The display uses the silent setters, so
 * that showing a state does not count as input. A toggle's position in buttonList is its song's
 * index in the library.
 */
#include "audio/music/MusicPlayerTabGenerator.h"

#include "audio/library/SoundClipManager.h"
#include "audio/music/MusicPlayer.h"
#include "engine/ui/graphics/Text.h"
#include "interface/hud/widgets/ToggleAids.h"

using namespace engine;

void MusicPlayerTabGenerator::Describe(Fields<MusicPlayerTabGenerator>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("songButtonPrefab", &MusicPlayerTabGenerator::songButtonPrefab);
    fields.Required("playButton", &MusicPlayerTabGenerator::playButton);
    fields.Required("cycleButton", &MusicPlayerTabGenerator::cycleButton);
    fields.Required("randomButton", &MusicPlayerTabGenerator::randomButton);
    fields.Required("volumeSlider", &MusicPlayerTabGenerator::volumeSlider);
    fields.Required("setAllNone", &MusicPlayerTabGenerator::setAllNone);
}

void MusicPlayerTabGenerator::RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    buttonList.clear();
    // This must come before musicPlayer is replaced, or the former player would go on calling this
    // tab.
    if (musicPlayer)
        musicPlayer->OnSongDropped.Unsubscribe(this);
    musicPlayer = newActiveRide.FindComponent<MusicPlayer>();
    if (!musicPlayer)
        return;

    musicPlayer->OnSongDropped.Subscribe(this, &MusicPlayerTabGenerator::showSelection);
    fillSongList();
    showSelection();
    (musicPlayer->GetPlaylist().IsRandom ? randomButton : cycleButton)->SetOnSilently(true);
    volumeSlider->SetValueSilently(musicPlayer->Volume());
    // These controls are subscribed once for all rides; the handlers read musicPlayer at each call
    // and so reach the current one.
    if (!std::exchange(isSetup, true))
        addListeners();
}

void MusicPlayerTabGenerator::addListeners()
{
    const auto withPlayer = [this](auto action) {
        return [this, action](auto value) {
            if (musicPlayer)
                action(*musicPlayer, value);
        };
    };
    // A group reports the toggle that goes off first, so the one that goes on has the last word.
    randomButton->OnValueChanged.Subscribe(
        this, withPlayer([](MusicPlayer& player, bool) { player.SetPlaylistRandom(true); }));
    // On a change from random to cycle, the random toggle's handler runs first and sets true, and
    // then this one sets false.
    cycleButton->OnValueChanged.Subscribe(
        this, withPlayer([](MusicPlayer& player, bool) { player.SetPlaylistRandom(false); }));
    volumeSlider->OnValueChanged.Subscribe(this, withPlayer(std::mem_fn(&MusicPlayer::SetVolume)));
    playButton->OnValueChanged.Subscribe(this, withPlayer([this](MusicPlayer& player, bool on) {
                                             // Play does nothing while no song is selected, so the
                                             // button is then set back from the playlist.
                                             on ? player.Play() : player.Pause();
                                             showPlayState();
                                         }));
}

void MusicPlayerTabGenerator::fillSongList()
{
    for (const auto& song : SoundClipManager::Instance().AvailableSongs()) {
        const Object& button = createControl(*songButtonPrefab);
        button.FindInChildren<ui::Text>()->SetText(song->Name());
        auto* toggle = button.FindInChildren<ui::Toggle>();
        // The count is taken before the toggle is added, so the first one gets 0.
        toggle->OnValueChanged.Subscribe(this, [this, index = Count(buttonList)](bool on) { selectSong(index, on); });
        buttonList.emplace_back(toggle);
    }
    setAllNone->SetToggleGroup(buttonList);
}

void MusicPlayerTabGenerator::selectSong(int index, bool selected)
{
    if (!musicPlayer)
        return;
    if (selected)
        musicPlayer->AddSongToSelected(index);
    else
        musicPlayer->RemoveSongFromSelected(index);
    // Removing a song renumbers those after it, and removing the last one left pauses the player,
    // so everything is shown anew.
    showSelection();
}

void MusicPlayerTabGenerator::showSelection()
{
    const PlayableClips& availableSongs = SoundClipManager::Instance().AvailableSongs();
    for (int i = 0; i < Count(buttonList); ++i) {
        // Places count from 0 and the display from 1: a song at place 2 shows "3". A negative
        // place means that the song is not selected.
        const int place = IndexOf(musicPlayer->GetPlaylist().SelectedSongs, availableSongs[i]);
        buttonList[i]->SetOnSilently(place >= 0);
        if (auto* number = findPart<ui::Text>(*buttonList[i], "Number"))
            number->SetText(place >= 0 ? std::to_string(place + 1) : "");
    }
    showPlayState();
}

void MusicPlayerTabGenerator::showPlayState()
{
    playButton->SetOnSilently(!musicPlayer->GetPlaylist().IsPaused);
}
