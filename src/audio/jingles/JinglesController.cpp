/*
 * Plays library jingles on a growing set of audio sources, so that several can sound together.
 * PlayJingle takes an idle source or creates one, and starts a routine that waits for the length
 * of the clip. The routine's handle in _jingleEndCoroutines is what marks a jingle as playing, and
 * it is removed by the routine itself or by StopJingle before the finish is reported.
 */
#include "audio/jingles/JinglesController.h"

#include "audio/library/SoundClipManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/scene/Assets.h"

using namespace engine;

const PlayableClips& JinglesController::AvailableJingles() const
{
    return SoundClipManager::Instance().AvailableJingles();
}

void JinglesController::OnStart()
{
    _audioSourcePrefab = LoadTemplate("MusicPlayerAudioSourcePrefab");
    for (int i = 0; i < 3; ++i)
        createSource();
}

void JinglesController::PlayJingle(int index)
{
    AudioSource* source = IsIndex(AvailableJingles(), index) ? idleSource() : nullptr;
    if (!source)
        return;
    onJingleStarted.Raise(index);
    AvailableJingles()[index]->Play(*source);
    // The routine of an earlier play goes on, to report that one's finish.
    _jingleEndCoroutines[index] = StartRoutine(finishAtEnd(index));
}

void JinglesController::StopJingle(int index)
{
    if (!IsIndex(AvailableJingles(), index))
        return;
    // No record is kept of which source got which jingle, so the source is recognised by the clip
    // that it holds.
    const auto holder = std::ranges::find_if(_audioSources, [&](const AudioSource* source) {
        return source && source->Clip() == AvailableJingles()[index]->Clip();
    });
    if (holder == _audioSources.end())
        return;
    (*holder)->Stop();
    if (auto ending = _jingleEndCoroutines.extract(index)) {
        ending.mapped().Stop();
        onJingleFinished.Raise(index);
    }
}

AudioSource* JinglesController::createSource()
{
    if (!_audioSourcePrefab)
        return nullptr;
    return _audioSources.emplace_back(Instantiate(*_audioSourcePrefab, &GetTransform()).FindComponent<AudioSource>());
}

AudioSource* JinglesController::idleSource()
{
    for (AudioSource& source : Living(_audioSources))
        if (!source.IsPlaying())
            return &source;
    return createSource();
}

Routine JinglesController::finishAtEnd(int index)
{
    const std::shared_ptr<IPlayableClip> jingle = AvailableJingles()[index];
    // A streamed jingle has a length of 0 until it is loaded. Without this wait its finish would
    // be reported almost at once.
    while (!jingle->IsLoaded())
        co_await NextFrame();
    co_await Seconds(jingle->Length());
    // Erased before the event, so that IsPlaying already says false to the listeners.
    _jingleEndCoroutines.erase(index);
    onJingleFinished.Raise(index);
}
