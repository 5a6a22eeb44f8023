/*
 * Keeps services in two lists: slots, indexed by a number per type, for look-up, and entries,
 * which hold ownership and the order of arrival for running and ending.
 */
#include "engine/core/Services.h"

namespace engine {

Services* Services::current = nullptr;

Services::Services()
{
    Assert(current == nullptr, "only one world can exist at a time");
    current = this;
}

Services::~Services()
{
    // A destructor may itself call Use and add a service; the loop then ends that one next.
    while (!entries.empty()) {
        // A service stays reachable while its own destructor runs.
        Entry last = std::move(entries.back());
        entries.pop_back();
        last.service.reset();
        slots[last.slot] = nullptr;
    }
    current = nullptr;
}

void Services::Run(void (System::*step)())
{
    for (std::size_t i = 0; i < entries.size(); ++i) // A step may bring further services into being.
        if (System* system = entries[i].system)
            (system->*step)();
}

std::size_t Services::nextSlot()
{
    static std::size_t count = 0;
    return count++;
}

void Services::add(std::size_t slot, std::shared_ptr<void> service, System* system)
{
    // Numbers are given per type, not per world, so one may lie well beyond the end.
    if (slot >= slots.size())
        slots.resize(slot + 1);
    Assert(slots[slot] == nullptr, "a service must be handed in once, before its first use");
    slots[slot] = service.get();
    entries.push_back({std::move(service), system, slot});
}

} // namespace engine
