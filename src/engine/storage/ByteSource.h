#pragma once

#include <memory>
#include <span>
#include <string>

namespace engine {

/// Bytes that are read piece by piece, from any place: an open file, or a string.
class ByteSource {
public:
    static std::shared_ptr<const ByteSource> InMemory(std::string bytes);

    virtual ~ByteSource() = default;
    virtual std::size_t Size() const = 0;
    /// Returns how many it has read, which is fewer than `target` holds at the end and after a failure.
    virtual std::size_t Read(std::size_t offset, std::span<char> target) const = 0;
};

} // namespace engine
