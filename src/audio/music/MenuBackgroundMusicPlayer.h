#pragma once

#include "engine/audio/AudioSource.h"

/// The menu's music: an intro that fades in, and then a loop.
class MenuBackgroundMusicPlayer : public engine::Component {
public:
    static void Describe(engine::Fields<MenuBackgroundMusicPlayer>& fields);

protected:
    void OnWake() override;

private:
    engine::Routine play();

    engine::Ref<engine::AudioSource> startSource;
    engine::Ref<engine::AudioSource> loopSource;
};
