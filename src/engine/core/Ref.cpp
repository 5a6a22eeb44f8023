/*
 * Hands each Tracked a slot and that slot's current generation; raising the generation at its end
 * makes every Lifetime that copied it read as dead, and frees the slot for reuse.
 */
#include "engine/core/Ref.h"

namespace engine {
namespace {

/// Slot 0 is never handed out, and its generation is one that no Lifetime has.
std::uint32_t unusedSlot = 1;

struct Slots {
    std::vector<std::uint32_t> generations{unusedSlot};
    std::vector<std::uint32_t> free;
};

Slots& AllSlots()
{
    static Slots slots;
    return slots;
}

} // namespace

std::uint32_t* Lifetime::generations = &unusedSlot;

Tracked::Tracked()
{
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growth may have moved the array, and IsAlive reads it through this pointer.
        Lifetime::generations = slots.generations.data();
    }
    lifetime.slot = slots.free.back();
    lifetime.generation = slots.generations[lifetime.slot];
    slots.free.pop_back();
}

Tracked::~Tracked()
{
    EndLifetime();
}

void Tracked::EndLifetime()
{
    // The destructor comes here again after an early end, and must not free the slot twice.
    if (!lifetime.IsAlive())
        return;
    Slots& slots = AllSlots();
    ++slots.generations[lifetime.slot];
    slots.free.push_back(lifetime.slot);
}

} // namespace engine
