/*
 * Opens an Ogg Vorbis stream held in a byte source and decodes it to interleaved float samples.
 * The decoder pulls its input through callbacks that act like a file's read, seek and tell on one
 * byte offset. Opening turns away what reading could not handle: a changing format, more than two
 * channels, or no sound.
 */
#include "engine/audio/OggReader.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace engine {

Result<std::unique_ptr<OggReader>> OggReader::Open(const ByteSource& bytes)
{
    auto reader = std::make_unique<OggReader>(bytes);
    OggVorbis_File& file = reader->file;
    // The reader's own address goes to the callbacks, so it must exist at its final place by now.
    // There is no close callback, as the bytes belong to the caller.
    if (ov_open_callbacks(reader.get(), &file, nullptr, 0, {readBytes, seekBytes, nullptr, tellBytes}) != 0)
        return Fail("it is damaged, or no Ogg Vorbis file");

    // A file may be several joined ones.
    const vorbis_info& first = *ov_info(&file, 0);
    for (int link = 1; link < ov_streams(&file); ++link)
        if (ov_info(&file, link)->channels != first.channels || ov_info(&file, link)->rate != first.rate)
            return Fail("its channels or sample rate change on the way");
    if (first.channels > 2)
        return Fail("it has {} channels, and only mono and stereo are played", first.channels);
    if (ov_pcm_total(&file, -1) <= 0)
        return Fail("it holds no sound");

    reader->format = {first.channels, static_cast<int>(first.rate)};
    reader->frameCount = static_cast<std::size_t>(ov_pcm_total(&file, -1));
    return reader;
}

OggReader::~OggReader()
{
    // Also runs for a reader that failed to open; the decoder leaves a cleared structure then,
    // which this call accepts.
    ov_clear(&file);
}

Result<std::size_t> OggReader::Read(std::span<float> samples)
{
    const auto channels = static_cast<std::size_t>(format.channels);
    std::size_t count = 0;
    // Counts whole frames: room for 5 stereo samples gives 2. The decoder may return fewer than
    // asked, so this goes on until the room is used or the end comes.
    while (const std::size_t room = (samples.size() - count) / channels) {
        float** planes = nullptr;
        const long frames = ov_read_float(&file, &planes, static_cast<int>(room), nullptr);
        if (frames < 0)
            return Fail("it is damaged near {:.1f} s", ov_time_tell(&file));
        if (frames == 0)
            break;
        for (long frame = 0; frame < frames; ++frame)
            for (std::size_t channel = 0; channel < channels; ++channel)
                samples[count++] = planes[channel][frame];
    }
    return count;
}

void OggReader::Seek(std::size_t frame)
{
    // A failure shows in the next read.
    ov_pcm_seek(&file, static_cast<ogg_int64_t>(std::min(frame, frameCount)));
}

std::size_t OggReader::readBytes(void* target, std::size_t size, std::size_t count, void* self)
{
    auto& reader = *static_cast<OggReader*>(self);
    const std::size_t read = reader.bytes.Read(reader.offset, {static_cast<char*>(target), size * count});
    reader.offset += read;
    errno = 0; // The decoder takes any error that is left over for this read's.
    // Counted in items, as fread does.
    return read / size;
}

int OggReader::seekBytes(void* self, ogg_int64_t offset, int whence)
{
    auto& reader = *static_cast<OggReader*>(self);
    const std::size_t origin = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? reader.offset : reader.bytes.Size());
    const ogg_int64_t target = static_cast<ogg_int64_t>(origin) + offset;
    // The end itself is a valid place. A refused seek leaves the offset alone.
    if (target < 0 || std::cmp_greater(target, reader.bytes.Size()))
        return -1;
    reader.offset = static_cast<std::size_t>(target);
    return 0;
}

long OggReader::tellBytes(void* self)
{
    return static_cast<long>(static_cast<OggReader*>(self)->offset);
}

} // namespace engine
