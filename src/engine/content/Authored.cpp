/*
 * Gives classes and casts their running numbers, and remembers for each class how far a cast moves
 * a pointer. Objects made through ClassInfo::Create share those answers, so the dynamic_cast is
 * needed once for each pair.
 */
#include "engine/content/Authored.h"

#include "engine/core/Names.h"

namespace engine {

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

void* Authored::firstAs(const Cast& cast)
{
    // An object without class information has nowhere to keep the answer.
    if (!classInfo)
        return cast.apply(this);

    std::vector<std::ptrdiff_t>& offsets = classInfo->castOffsets;
    // Must come before `offset` is taken, since growing the vector would leave that reference
    // dangling.
    if (cast.index >= offsets.size())
        offsets.resize(cast.index + 1, ClassInfo::Untried);
    char* self = reinterpret_cast<char*>(this);
    std::ptrdiff_t& offset = offsets[cast.index];
    if (offset == ClassInfo::Untried) {
        const char* target = static_cast<char*>(cast.apply(this));
        // If the target lies 16 bytes into the object, 16 is stored and holds for every object of
        // this class.
        offset = target ? target - self : ClassInfo::Unrelated;
    }
    return offset == ClassInfo::Unrelated ? nullptr : self + offset;
}

} // namespace engine
