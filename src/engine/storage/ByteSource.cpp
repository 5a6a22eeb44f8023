/*
 * Backs a ByteSource with a string held in memory, so code that reads piece by piece needs no
 * file.
 */
#include "engine/storage/ByteSource.h"

namespace engine {
namespace {

class HeldBytes final : public ByteSource {
public:
    explicit HeldBytes(std::string bytes) : bytes(std::move(bytes)) {}

    std::size_t Size() const override { return bytes.size(); }
    std::size_t Read(std::size_t offset, std::span<char> target) const override
    {
        // std::string::copy throws for an offset beyond the end; the check turns that into a count
        // of 0.
        return offset < bytes.size() ? bytes.copy(target.data(), target.size(), offset) : 0;
    }

private:
    std::string bytes;
};

} // namespace

std::shared_ptr<const ByteSource> ByteSource::InMemory(std::string bytes)
{
    return std::make_shared<HeldBytes>(std::move(bytes));
}

} // namespace engine
