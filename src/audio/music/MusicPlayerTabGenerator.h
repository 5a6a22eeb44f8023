#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "interface/panels/RideBasedTabGenerator.h"

class MusicPlayer;
class SetAllNoneInToggleGroup;

/// The music tab: a toggle for each song of the library, and the controls of the active ride's player.
class MusicPlayerTabGenerator : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<MusicPlayerTabGenerator>& fields);

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

private:
    void addListeners();
    void fillSongList();
    void selectSong(int index, bool selected);
    void showSelection();
    void showPlayState();

    /// A toggle whose first text takes the song's name, and whose text "Number" its place in the playlist.
    engine::Ref<engine::Object> songButtonPrefab;
    engine::Ref<engine::ui::Toggle> playButton;
    /// Two of one group.
    engine::Ref<engine::ui::Toggle> cycleButton;
    engine::Ref<engine::ui::Toggle> randomButton;
    engine::Ref<engine::ui::Slider> volumeSlider;
    engine::Ref<SetAllNoneInToggleGroup> setAllNone;

    engine::Ref<MusicPlayer> musicPlayer;
    /// In the library's order.
    engine::Refs<engine::ui::Toggle> buttonList;
    bool isSetup = false;
};
