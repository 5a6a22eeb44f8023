/*
 * Holds a decoder together with its place in the bytes it reads, and offers its sound as a sample
 * reader. Readers come from the opening function, which fills in format and length; constructing
 * one directly opens nothing.
 */
#pragma once

#include "engine/audio/SampleReader.h"
#include "engine/storage/ByteSource.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

/// Decodes an Ogg Vorbis file. Private to this folder.
class OggReader final : public SampleReader {
public:
    /// The bytes must outlive the reader.
    static Result<std::unique_ptr<OggReader>> Open(const ByteSource& bytes);

    explicit OggReader(const ByteSource& bytes) : bytes(bytes) {}
    ~OggReader() override;
    // The decoder keeps this object's address for its callbacks, so a copy would read through the
    // original.
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    SampleFormat Format() const { return format; }
    std::size_t FrameCount() const { return frameCount; }

    Result<std::size_t> Read(std::span<float> samples) override;
    void Seek(std::size_t frame) override;

private:
    static std::size_t readBytes(void* target, std::size_t size, std::size_t count, void* self);
    static int seekBytes(void* self, ogg_int64_t offset, int whence);
    static long tellBytes(void* self);

    const ByteSource& bytes;
    std::size_t offset = 0;
    OggVorbis_File file{};
    SampleFormat format;
    std::size_t frameCount = 0;
};

} // namespace engine
