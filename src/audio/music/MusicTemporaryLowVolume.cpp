/*
 * Counts the reasons for quiet music, so that a jingle and the microphone can overlap: the first
 * lock lowers the volume, and the last release restores it. OnEnable looks up the ride's parts and
 * subscribes to their starts and ends; any of them may be absent.
 */
#include "audio/music/MusicTemporaryLowVolume.h"

#include "audio/jingles/JinglesController.h"
#include "audio/microphone/JingleMicrophone.h"
#include "audio/music/MusicPlayer.h"
#include "ride/registry/Ride.h"

namespace {

constexpr float DuckedShare = 0.2f;

} // namespace

void MusicTemporaryLowVolume::OnEnable()
{
    const engine::Transform& ride = rides::Ride::RootOf(*this);
    musicPlayer = ride.FindInChildren<MusicPlayer>();
    jinglesController = ride.FindInChildren<JinglesController>();
    microphone = ride.FindInChildren<JingleMicrophone>();
    if (jinglesController) {
        jinglesController->onJingleStarted.Subscribe(this, &MusicTemporaryLowVolume::lock);
        jinglesController->onJingleFinished.Subscribe(this, &MusicTemporaryLowVolume::release);
    }
    if (microphone)
        microphone->MicStateChanged.Subscribe(this, [this](bool live) { live ? lock() : release(); });
}

void MusicTemporaryLowVolume::OnDisable()
{
    if (jinglesController) {
        jinglesController->onJingleStarted.Unsubscribe(this);
        jinglesController->onJingleFinished.Unsubscribe(this);
    }
    if (microphone)
        microphone->MicStateChanged.Unsubscribe(this);
    // The playlist outlasts the ride, and would keep the low volume.
    while (activationLocks > 0)
        release();
}

void MusicTemporaryLowVolume::lock()
{
    // Only the first lock saves the volume, since a second would save the lowered one. A volume of
    // 0.5 becomes 0.1.
    if (activationLocks++ > 0 || !musicPlayer)
        return;
    originalPlayeVolume = musicPlayer->Volume();
    musicPlayer->SetVolume(originalPlayeVolume * DuckedShare);
}

void MusicTemporaryLowVolume::release()
{
    // An end whose start came before the subscription finds the count at 0 and is ignored.
    if (activationLocks > 0 && --activationLocks == 0 && musicPlayer)
        musicPlayer->SetVolume(originalPlayeVolume);
}
