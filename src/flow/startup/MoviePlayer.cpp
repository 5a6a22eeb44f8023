/*
 * Steps one shared player through the list of clips, with videoIndex as the only position. A
 * clip's end and a permitted key press both lead to clipFinished, which advances the index and
 * lets playOrFinish start the next clip or load the next scene.
 */
#include "flow/startup/MoviePlayer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace {

constexpr std::string_view ViewedKey = "HasViewedIntroMovies";

} // namespace

void MoviePlayer::VideoClipDescription::Describe(Fields<VideoClipDescription>& fields)
{
    fields.Optional("backgroundColor", &VideoClipDescription::backgroundColor);
    fields.Required("videoClip", &VideoClipDescription::videoClip);
}

void MoviePlayer::Describe(Fields<MoviePlayer>& fields)
{
    fields.Optional("videoClips", &MoviePlayer::videoClips);
    fields.Required("nextScene", &MoviePlayer::nextScene);
    fields.Required("videoPlayer", &MoviePlayer::videoPlayer);
}

void MoviePlayer::OnStart()
{
    ableToSkip = Use<Preferences>().GetInt(ViewedKey) == 1;
    videoPlayer->alpha = 0.9999f;
    videoPlayer->loop = false;
    videoPlayer->Finished.Subscribe(this, &MoviePlayer::clipFinished);
    playOrFinish();
}

void MoviePlayer::OnFrame()
{
    if (ableToSkip && Use<Input>().AnyPressed())
        clipFinished();
}

void MoviePlayer::playOrFinish()
{
    // An index equal to the size means the end: two clips give 0, 1, then 2, which loads. An empty
    // list gets here at once from OnStart.
    if (videoIndex == videoClips.size()) {
        Use<Preferences>().SetInt(ViewedKey, 1);
        Use<Scenes>().Load(nextScene, LoadMode::Add);
        return;
    }
    videoPlayer->FindComponent<Camera>()->background = videoClips[videoIndex].backgroundColor;
    videoPlayer->clip = videoClips[videoIndex].videoClip;
    videoPlayer->time = 0;
    videoPlayer->Play();
}

void MoviePlayer::clipFinished()
{
    // The next scene is added beside this one, so frames and key presses can still arrive after
    // the end. Without this check the index would run past the size.
    if (videoIndex == videoClips.size())
        return;
    videoPlayer->Stop();
    ++videoIndex;
    playOrFinish();
}
