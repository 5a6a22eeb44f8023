#pragma once

#include "engine/audio/SampleReader.h"
#include "engine/content/Asset.h"

#include <variant>

namespace engine {

class ByteSource;

/// A sound to play on an AudioSource. Content names one by its path: "sound/workshop/motor".
///
/// An Ogg clip is kept compressed, and is ready as soon as it exists. A short one is decoded when it is first heard;
/// a long one is only ever decoded piece by piece, as it plays.
class AudioClip final : public Asset {
public:
    static Result<std::shared_ptr<AudioClip>> Open(std::string_view name);
    /// From the bytes of an Ogg Vorbis file. A failure quotes `name`.
    static Result<std::shared_ptr<AudioClip>> FromOgg(std::string name, std::string bytes);
    /// From an Ogg Vorbis file of the player's, which stays on the disk and is read as it plays.
    static Result<std::shared_ptr<AudioClip>> FromFile(const std::string& path);
    /// Mono. There must be at least one sample.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int rate);
    /// Plays the samples as they arrive, and never ends.
    static std::shared_ptr<AudioClip> FromLive(std::string name, std::shared_ptr<const LiveSamples> samples, int rate);

    using Sound =
        std::variant<std::shared_ptr<const ByteSource>, std::vector<float>, std::shared_ptr<const LiveSamples>>;
    /// For the functions above.
    AudioClip(std::string name, Sound sound, SampleFormat format, std::size_t frameCount);

    /// The asset's name without its folders.
    std::string_view Name() const;
    /// In seconds, and above 0.
    float Length() const { return static_cast<float>(frameCount) / static_cast<float>(format.rate); }
    SampleFormat Format() const { return format; }
    std::size_t FrameCount() const { return frameCount; }
    bool IsLive() const { return std::holds_alternative<std::shared_ptr<const LiveSamples>>(sound); }

    /// The clip must outlive the reader.
    std::unique_ptr<SampleReader> OpenReader() const;

private:
    Sound sound;
    SampleFormat format;
    std::size_t frameCount;
};

} // namespace engine
