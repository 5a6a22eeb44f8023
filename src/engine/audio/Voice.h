#pragma once

#include "engine/audio/Playback.h"
#include "engine/audio/SampleReader.h"

#include <AL/al.h>

#include <array>
#include <vector>

namespace engine {

/// The short clips that a device has played, decoded. Private to this folder.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ~ClipBuffers();
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;

    ALuint Get(const std::shared_ptr<const AudioClip>& clip, bool mono);
    /// Frees the buffers of clips that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip;
        bool mono = false;
        ALuint buffer = 0;
    };

    std::vector<Entry> entries;
};

/// One channel of the device, which sounds one playback at a time. Private to this folder.
///
/// A short clip is played from its one buffer. Long and live clips, and whatever has an echo, are fed piece by piece.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Start(const Playback& playback, ClipBuffers& clipBuffers);
    /// False when the playback has changed so that it must be started anew.
    bool Suits(const Playback& playback) const;
    /// Once a frame while it plays.
    void Follow(const Playback& playback);
    bool HasFinished(const Playback& playback) const;
    void Stop();

    std::uint64_t ticket = 0; ///< That of its playback; 0 while it is free.

private:
    static constexpr std::size_t PieceCount = 16;

    void place(const Playback& playback) const;
    void feed(const Playback& playback);
    std::span<float> readPiece(const Playback& playback, std::span<float> room);
    void enqueue(std::span<const float> samples);
    bool isSounding() const;

    ALuint source = 0;
    std::shared_ptr<const AudioClip> clip;
    bool mono = false;

    std::unique_ptr<SampleReader> reader; ///< Only while it is fed piece by piece.
    std::array<ALuint, PieceCount> pieces{};
    std::size_t piecesQueued = 0;
    std::size_t nextPiece = 0;
    bool drained = false;
    bool damaged = false;
    PitchShifter shifter;
    EchoLine echo;
};

} // namespace engine
