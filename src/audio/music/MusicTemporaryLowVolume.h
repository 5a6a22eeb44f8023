#pragma once

#include "engine/scene/Component.h"

class JingleMicrophone;
class JinglesController;
class MusicPlayer;

/// Turns its ride's music down while a jingle plays or the microphone is live. Afterwards the volume is what it was
/// before, whatever the operator has set in between.
class MusicTemporaryLowVolume : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void lock();
    void release();

    engine::Ref<JinglesController> jinglesController;
    engine::Ref<JingleMicrophone> microphone;
    engine::Ref<MusicPlayer> musicPlayer;
    /// The open reasons to keep the music down.
    int activationLocks = 0;
    float originalPlayeVolume = 1;
};
