/*
 * Captures the first microphone into a looping clip and plays it from a speaker object placed
 * under the ride. StartMicrophone opens the device and leaves it to playOnceHeard to start the
 * source; EndMicrophone announces the end, and endCapture takes the capture down. The capturing
 * flag connects the two sides, so endCapture does nothing unless a start came before it. The echo
 * and pitch settings are also kept here, apart from the filter and the source, so that effects can
 * be switched off and brought back.
 */
#include "audio/microphone/JingleMicrophone.h"

#include "engine/audio/Microphone.h"
#include "engine/scene/Assets.h"
#include "ride/registry/Ride.h"

using namespace engine;

namespace {

/// Asking the system for its devices takes too long to repeat for each ride that the player walks past.
struct DeviceLog {
    DeviceLog()
    {
        Log::Info("Microphone Devices");
        for (const std::string& device : Use<Microphone>().Devices())
            Log::Info("{}", device);
    }
};

} // namespace

void JingleMicrophone::Describe(Fields<JingleMicrophone>& fields)
{
    fields.Operation("StartMicrophoneFromButton", &JingleMicrophone::StartMicrophoneFromButton);
    fields.Operation("EndMicrophone", &JingleMicrophone::EndMicrophone);
}

void JingleMicrophone::OnWake()
{
    if (const Object* prefab = LoadTemplate("MicAudioSourcePrefab")) {
        const rides::Ride* ride = rides::Ride::AssociatedRide(*this);
        const Object& speaker = Instantiate(*prefab, ride ? &ride->GetTransform() : &GetTransform());
        audio = speaker.FindComponent<AudioSource>();
        echoFilter = speaker.FindComponent<AudioEcho>();
    }
    Use<DeviceLog>();
}

bool JingleMicrophone::StartMicrophone()
{
    const std::vector<std::string> devices = Use<Microphone>().Devices();
    if (devices.empty() || !audio)
        return false;
    const Result<std::shared_ptr<AudioClip>> clip = Use<Microphone>().Start(devices.front());
    if (!clip) {
        Log::Warning("{}", clip.Message());
        return false;
    }
    capturing = true;
    MicStateChanged.Raise(true);
    audio->SetClip(*clip);
    audio->SetLoop(true);
    StartRoutine(playOnceHeard());
    return true;
}

Routine JingleMicrophone::playOnceHeard()
{
    // The position stays at 0 until the device has delivered its first samples, and there is
    // nothing to play before that.
    while (Use<Microphone>().Position() == 0)
        co_await NextFrame();
    audio->Play();
}

void JingleMicrophone::EndMicrophone()
{
    Log::Info("End Microphone");
    // One that was unplugged while it was live must still end.
    if (!capturing && Use<Microphone>().Devices().empty())
        return;
    MicStateChanged.Raise(false);
    endCapture();
}

void JingleMicrophone::endCapture()
{
    // OnDestroy also comes here, perhaps after a regular end; the flag is cleared in the same
    // step, so the second call returns.
    if (!std::exchange(capturing, false))
        return;
    // playOnceHeard may still be waiting for the first samples, and must not start the source
    // after the end.
    StopAllRoutines();
    Use<Microphone>().End();
    if (audio)
        audio->SetClip(nullptr);
}

void JingleMicrophone::setEcho(bool on)
{
    if (echoFilter)
        echoFilter->SetEnabled(on);
}

void JingleMicrophone::ToggleEcho(bool value)
{
    echoState = value;
    setEcho(value);
}

void JingleMicrophone::changeEchoDelay(float value)
{
    if (echoFilter)
        echoFilter->SetDelay(value);
}

void JingleMicrophone::changeVolume(float value)
{
    if (audio)
        audio->SetVolume(value);
}

void JingleMicrophone::changePitch(float value)
{
    pitchValue = value;
    // Changing the pitch also switches it on, since the new value is applied at once.
    TogglePitch(true);
}

void JingleMicrophone::TogglePitch(bool value)
{
    if (!audio)
        return;
    // With the source at 1.5, off stores 1.5 and sets 1, and the next on brings 1.5 back.
    if (!value)
        pitchValue = audio->Pitch();
    audio->SetPitch(value ? pitchValue : 1);
}

void JingleMicrophone::DisableEffects()
{
    // This goes to the filter directly and not through ToggleEcho, which would overwrite the
    // echoState that EnableEffects needs later.
    setEcho(false);
    TogglePitch(false);
}

void JingleMicrophone::EnableEffects()
{
    setEcho(echoState);
    TogglePitch(true);
}
