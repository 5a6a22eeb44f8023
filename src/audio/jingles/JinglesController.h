#pragma once

#include "audio/library/PlayableClips.h"

#include <map>

/// These carry a position in the jingle library.
using JingleStarted = engine::Event<int>;
using JingleFinished = engine::Event<int>;

/// Plays the library's jingles at its ride, any number at once. An index outside the library does nothing.
class JinglesController : public engine::Component {
public:
    const PlayableClips& AvailableJingles() const;

    void PlayJingle(int index);
    void StopJingle(int index);
    bool IsPlaying(int index) const { return _jingleEndCoroutines.contains(index); }

    /// Each start is followed by one finish, when the jingle runs out or is stopped.
    JingleStarted onJingleStarted;
    JingleFinished onJingleFinished;

protected:
    void OnStart() override;

private:
    engine::AudioSource* createSource();
    engine::AudioSource* idleSource();
    engine::Routine finishAtEnd(int index);

    engine::Ref<engine::Object> _audioSourcePrefab;
    engine::Refs<engine::AudioSource> _audioSources;
    std::map<int, engine::RoutineHandle> _jingleEndCoroutines;
};
