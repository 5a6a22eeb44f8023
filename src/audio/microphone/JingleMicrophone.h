#pragma once

#include "engine/audio/AudioSource.h"

/// Plays what the first microphone hears at its ride, on a copy of the template "MicAudioSourcePrefab". Nothing of it
/// is stored.
class JingleMicrophone : public engine::Component {
public:
    static void Describe(engine::Fields<JingleMicrophone>& fields);

    /// False when there is no microphone, or it cannot be opened. Each call starts the capture anew.
    bool StartMicrophone();
    void StartMicrophoneFromButton() { StartMicrophone(); }
    void EndMicrophone();

    void ToggleEcho(bool value);
    /// Whether the microphone with effects echoes. The plain one switches the filter off, and leaves this as it was.
    bool EchoState() const { return echoState; }
    /// In seconds.
    void changeEchoDelay(float value);
    void changeVolume(float value);
    void changePitch(float value);
    /// Off remembers the present pitch, whatever that is, for the next on.
    void TogglePitch(bool value);
    void DisableEffects();
    void EnableEffects();

    /// Both are null when the template is faulty.
    engine::AudioSource* Audio() const { return audio; }
    engine::AudioEcho* EchoFilter() const { return echoFilter; }

    /// True with each start, false with each end.
    engine::Event<bool> MicStateChanged;

protected:
    void OnWake() override;
    void OnDestroy() override { endCapture(); }

private:
    engine::Routine playOnceHeard();
    void endCapture();
    void setEcho(bool on);

    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::AudioEcho> echoFilter;
    bool echoState = true;
    float pitchValue = 1;
    bool capturing = false;
};
