#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

namespace engine {

/// All the memory of one Lua run. A content file makes some hundred thousand small tables; here they cost a few
/// instructions each, and go all at once with the heap.
class ScriptHeap {
public:
    /// Lua's allocation function, with the heap as `self`. A new size of 0 frees the block.
    static void* Reallocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);

private:
    std::pmr::monotonic_buffer_resource arena;
    /// For each size, the first free block, which begins with the address of the next.
    std::array<void*, 96> freeBlocks{};
};

} // namespace engine
