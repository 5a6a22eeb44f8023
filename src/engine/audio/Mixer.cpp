/*
 * Moves each playback's clock on once a frame, then matches the loudest audible ones with voices.
 * A ticket held by both playback and voice links the two, and 0 stands for none on either side.
 * Taking a playback's ticket away is therefore enough to have its voice stopped in the same mix.
 * The device's context has to be selected before a voice is touched.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float QuietestGain = 0.0005f;
constexpr float LowestPitch = 0.01f;
constexpr float HolderAdvantage = 1.25f; // Keeps two sounds of like level from taking a voice from each other.

void Advance(Playback& playback, double seconds, const Voice* voice)
{
    const double length = playback.clip->Length();
    const bool endless = playback.loop || playback.clip->IsLive();
    // The first time only marks the start, for nothing of it was heard in the frame now past.
    if (std::exchange(playback.underWay, true))
        playback.seconds += seconds * playback.hearing.pitch;
    // A voice knows when its sound has really ended, and the clock may run a little apart from it.
    // Without a voice the clock decides.
    playback.finished = voice ? voice->HasFinished(playback) : !endless && playback.seconds >= length;
    playback.seconds = endless ? std::fmod(playback.seconds, length) : std::min(playback.seconds, length);
}

bool IsAudible(const Playback* playback)
{
    return !playback->finished && playback->hearing.gain >= QuietestGain && playback->hearing.pitch >= LowestPitch;
}

// A holder at gain 0.5 counts as 0.625, so a newcomer at 0.6 does not displace it.
float Priority(const Playback* playback)
{
    return playback->hearing.gain * (playback->ticket != 0 ? HolderAdvantage : 1);
}

/// Moves the playbacks that deserve a voice to the front, and returns them.
std::span<Playback*> Loudest(std::span<Playback*> playbacks)
{
    const auto audible = playbacks.first(playbacks.size() - std::ranges::partition(playbacks, IsAudible).size());
    if (audible.size() <= Mixer::VoiceCount)
        return audible;
    std::ranges::nth_element(audible, audible.begin() + Mixer::VoiceCount, std::greater(), Priority);
    return audible.first(Mixer::VoiceCount);
}

} // namespace

struct Mixer::Voices {
    ClipBuffers buffers;
    std::array<Voice, VoiceCount> all;
    std::uint64_t lastTicket = 0;

    Voice* Of(const Playback& playback)
    {
        // Free voices carry ticket 0 too, so a playback without a ticket must not be matched with
        // one.
        const auto voice = std::ranges::find(all, playback.ticket, &Voice::ticket);
        return playback.ticket == 0 || voice == all.end() ? nullptr : &*voice;
    }

    void Sound(std::span<Playback*> heard)
    {
        // Voices are freed before new ones are given out. At most 48 playbacks are heard and each
        // kept voice belongs to one of them, so the search below finds a free one.
        for (Voice& voice : all) {
            const auto owner = std::ranges::find(heard, voice.ticket, &Playback::ticket);
            if (voice.ticket != 0 && (owner == heard.end() || !voice.Suits(**owner)))
                voice.Stop();
        }
        for (Playback* playback : heard) {
            if (Voice* voice = Of(*playback)) {
                voice->Follow(*playback);
                continue;
            }
            Voice& free = *std::ranges::find(all, 0u, &Voice::ticket);
            free.ticket = playback->ticket = ++lastTicket;
            free.Start(*playback, buffers);
        }
        buffers.Sweep();
    }
};

Mixer::Mixer(std::unique_ptr<AudioDevice> newDevice) : device(std::move(newDevice))
{
    if (!device)
        return;
    device->Select();
    voices = std::make_unique<Voices>();
}

Mixer::~Mixer()
{
    // The voices are destroyed after this body and before the device, and need its context to
    // release their sources.
    if (device)
        device->Select();
}

void Mixer::Mix(std::span<Playback*> playbacks, double frameSeconds)
{
    if (device)
        device->Select();
    if (device && !device->IsConnected()) {
        Log::Warning("the sound device is gone; the game goes on in silence");
        voices.reset();
        device.reset();
    }

    const double seconds = device ? device->Elapse(frameSeconds) : frameSeconds;
    for (Playback* playback : playbacks)
        Advance(*playback, seconds, voices ? voices->Of(*playback) : nullptr);
    if (!voices)
        return;

    const std::span<Playback*> heard = Loudest(playbacks);
    for (Playback* unheard : playbacks.subspan(heard.size()))
        unheard->ticket = 0;
    voices->Sound(heard);
}

} // namespace engine
