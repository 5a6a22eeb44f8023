#pragma once

#include <cstddef>

namespace engine {

/// Asks for the memory from `begin` up to `end` to be brought into the caches ahead of reading it, in loops over
/// objects that lie all over the heap. A hint only: nothing changes but the time that the reading takes.
inline void Prefetch(const void* begin, const void* end)
{
    constexpr std::ptrdiff_t Line = 64;
    for (const char* line = static_cast<const char*>(begin); line < end; line += Line)
        __builtin_prefetch(line);
}

/// The same for the whole of an item, as far as its static type goes.
template <class T>
void Prefetch(const T& item)
{
    Prefetch(&item, &item + 1);
}

} // namespace engine
