#include "engine/content/ScriptHeap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {
namespace {

/// Small blocks come in steps of `Grain`, and larger ones in powers of two.
constexpr std::size_t Grain = 16;
constexpr std::size_t LargestSmall = 256;
/// A file that asks for more at once gets Lua's own error for a lack of memory.
constexpr std::size_t LargestBlock = std::size_t{1} << 28;

std::size_t CapacityFor(std::size_t size)
{
    return size <= LargestSmall ? (size + Grain - 1) / Grain * Grain : std::bit_ceil(size);
}

std::size_t ListFor(std::size_t capacity)
{
    return capacity <= LargestSmall ? capacity / Grain : LargestSmall / Grain + std::bit_width(capacity);
}

} // namespace

void* ScriptHeap::Reallocate(void* self, void* block, std::size_t oldSize, std::size_t newSize)
{
    if (newSize > LargestBlock)
        return nullptr;
    ScriptHeap& heap = *static_cast<ScriptHeap*>(self);
    const std::size_t had = block ? CapacityFor(oldSize) : 0;
    const std::size_t needs = CapacityFor(newSize);
    if (had == needs)
        return block;

    void* fresh = nullptr;
    if (needs > 0) {
        void*& first = heap.freeBlocks[ListFor(needs)];
        fresh = first ? std::exchange(first, *static_cast<void**>(first)) : heap.arena.allocate(needs);
        if (block)
            std::memcpy(fresh, block, std::min(oldSize, newSize));
    }
    if (block)
        *static_cast<void**>(block) = std::exchange(heap.freeBlocks[ListFor(had)], block);
    return fresh;
}

} // namespace engine
