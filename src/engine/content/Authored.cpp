#include "engine/content/Authored.h"

#include "engine/core/Names.h"

#include <limits>

namespace engine {
namespace {

constexpr std::ptrdiff_t Untried = std::numeric_limits<std::ptrdiff_t>::max();
constexpr std::ptrdiff_t Unrelated = Untried - 1;

} // namespace

std::size_t Cast::NextIndex()
{
    static std::size_t count = 0;
    return count++;
}

ClassInfo::ClassInfo(const std::type_info& type, const FieldTable& fields, Factory factory,
                     std::optional<unsigned> callbacks)
    : name(TypeName(type)), fields(fields), factory(factory), callbacks(callbacks)
{
    static std::size_t count = 0;
    index = count++;
}

std::unique_ptr<Authored> ClassInfo::Create() const
{
    std::unique_ptr<Authored> made = factory();
    if (made)
        made->classInfo = this;
    return made;
}

void* Authored::As(const Cast& cast)
{
    if (!classInfo)
        return cast.apply(this);

    std::vector<std::ptrdiff_t>& offsets = classInfo->castOffsets;
    if (cast.index >= offsets.size())
        offsets.resize(cast.index + 1, Untried);
    char* self = reinterpret_cast<char*>(this);
    std::ptrdiff_t& offset = offsets[cast.index];
    if (offset == Untried) {
        const char* target = static_cast<char*>(cast.apply(this));
        offset = target ? target - self : Unrelated;
    }
    return offset == Unrelated ? nullptr : self + offset;
}

} // namespace engine
