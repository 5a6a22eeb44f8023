/*
 * Makes clips from Ogg data, plain samples or live samples, and opens readers on them. The sound
 * sits in one variant, and OpenReader chooses the reader by what that holds. An Ogg source is
 * opened once to learn its format and frame count, and afresh for each reader.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggReader.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Services.h"
#include "engine/storage/FileSystem.h"

namespace engine {
namespace {

constexpr float LongestLiveLag = 0.25f; // Seconds. What a stalled frame leaves unplayed beyond this is dropped.

/// Stands in for a file that has been rewritten since it was opened.
class LostReader final : public SampleReader {
public:
    // OpenReader thus has a reader to give even then, and the failure shows at the first read.
    Result<std::size_t> Read(std::span<float>) override { return Fail("its file has changed"); }
    void Seek(std::size_t) override {}
};

Result<std::shared_ptr<AudioClip>> FromOggBytes(std::string name, std::shared_ptr<const ByteSource> bytes)
{
    const Result<std::unique_ptr<OggReader>> reader = OggReader::Open(*bytes);
    if (!reader)
        return Fail("cannot play {}: {}", name, reader.Message());
    return std::make_shared<AudioClip>(std::move(name), bytes, (*reader)->Format(), (*reader)->FrameCount());
}

} // namespace

Result<std::shared_ptr<AudioClip>> AudioClip::Open(std::string_view name)
{
    Result<std::string> bytes = Use<ContentFiles>().Read(fmt::format("{}.ogg", name));
    if (!bytes)
        return bytes.GetError();
    return FromOgg(std::string(name), std::move(*bytes));
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromOgg(std::string name, std::string bytes)
{
    return FromOggBytes(std::move(name), ByteSource::InMemory(std::move(bytes)));
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromFile(const std::string& path)
{
    const Result<std::shared_ptr<const ByteSource>> file = Use<FileSystem>().Open(path);
    if (!file)
        return file.GetError();
    return FromOggBytes(path, *file);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int rate)
{
    // Counted first, as the vector is moved away in the next statement.
    const std::size_t count = samples.size();
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), SampleFormat{1, rate}, count);
}

std::shared_ptr<AudioClip> AudioClip::FromLive(std::string name, std::shared_ptr<const LiveSamples> samples, int rate)
{
    // A live sound has no end, so the capacity of its buffer serves as the frame count, which must
    // be above 0.
    const std::size_t count = samples->Capacity();
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), SampleFormat{1, rate}, count);
}

AudioClip::AudioClip(std::string name, Sound sound, SampleFormat format, std::size_t frameCount)
    : sound(std::move(sound)), format(format), frameCount(frameCount)
{
    Assert(frameCount > 0 && format.rate > 0, "a clip must hold some sound");
    SetAssetName(std::move(name));
}

std::string_view AudioClip::Name() const
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    // "sound/workshop/motor" gives "motor".
    return std::string_view(AssetName()).substr(AssetName().rfind('/') + 1);
}

std::unique_ptr<SampleReader> AudioClip::OpenReader() const
{
    if (const auto* bytes = std::get_if<std::shared_ptr<const ByteSource>>(&sound)) {
        Result<std::unique_ptr<OggReader>> reader = OggReader::Open(**bytes);
        // The clip goes on reporting the channels in `format`, so a file that now has another
        // number of them is refused too.
        if (!reader || (*reader)->Format().channels != format.channels)
            return std::make_unique<LostReader>();
        return std::move(*reader);
    }
    if (const auto* samples = std::get_if<std::vector<float>>(&sound))
        return ReadSamples(*samples);
    // At a rate of 44100 this is 11025 samples.
    const auto maxLag = static_cast<std::size_t>(LongestLiveLag * static_cast<float>(format.rate));
    return ReadSamples(*std::get<std::shared_ptr<const LiveSamples>>(sound), maxLag);
}

} // namespace engine
