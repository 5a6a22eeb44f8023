#include "audio/music/MenuBackgroundMusicPlayer.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 3;

} // namespace

void MenuBackgroundMusicPlayer::Describe(Fields<MenuBackgroundMusicPlayer>& fields)
{
    fields.Required("startSource", &MenuBackgroundMusicPlayer::startSource);
    fields.Required("loopSource", &MenuBackgroundMusicPlayer::loopSource);
}

void MenuBackgroundMusicPlayer::OnWake()
{
    StartRoutine(play());
}

Routine MenuBackgroundMusicPlayer::play()
{
    // It goes by the intro's own time: game time falls behind in the long frames that follow a load.
    startSource->Play();
    while (startSource->IsPlaying()) {
        startSource->SetVolume(startSource->PlayPosition() / FadeSeconds);
        co_await NextFrame();
    }
    loopSource->Play();
}
