/*
 * Keeps an event's listeners in a shared block that is made at the first subscription. Removal
 * only marks entries, and Compact erases them once no raise is running, so listeners may change
 * the list while forEach walks it. An owner's death needs no call here: its entries stop being
 * live and are swept later.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <optional>

namespace engine {

struct EventBase::Listeners {
    struct Entry {
        std::unique_ptr<Listener> listener;
        std::optional<Lifetime> owner;
        Subscription id;
        bool removed = false;

        bool IsLive() const { return !removed && (!owner || owner->IsAlive()); }
    };

    void RemoveIf(FunctionRef<bool(const Entry&)> matches)
    {
        for (Entry& entry : entries)
            entry.removed = entry.removed || matches(entry);
        Compact();
    }

    /// While a raise is under way the entries keep their places, and a running listener its captures.
    void Compact()
    {
        // Erasing now would shift the indices that forEach counts by and destroy a callback that
        // may still be running.
        if (raising == 0)
            std::erase_if(entries, [](const Entry& entry) { return !entry.IsLive(); });
    }

    std::vector<Entry> entries;
    int raising = 0;
    int lastId = 0;
};

EventBase::EventBase() = default;
EventBase::EventBase(EventBase&&) noexcept = default;
EventBase& EventBase::operator=(EventBase&&) noexcept = default;

EventBase::~EventBase()
{
    // A raise under way holds the block beyond the event's life; marking the entries keeps it from
    // calling the rest.
    RemoveAllListeners();
}

void EventBase::Unsubscribe(const Tracked* owner)
{
    if (listeners && owner)
        listeners->RemoveIf([owner](const Listeners::Entry& entry) { return entry.owner == owner->GetLifetime(); });
}

void EventBase::Unsubscribe(Subscription subscription)
{
    if (listeners)
        listeners->RemoveIf([subscription](const Listeners::Entry& entry) { return entry.id == subscription; });
}

void EventBase::RemoveAllListeners()
{
    if (listeners)
        listeners->RemoveIf([](const Listeners::Entry&) { return true; });
}

bool EventBase::HasListeners() const
{
    return listeners && std::ranges::any_of(listeners->entries, &Listeners::Entry::IsLive);
}

Subscription EventBase::add(const Tracked* owner, std::unique_ptr<Listener> listener)
{
    if (!listeners)
        listeners = std::make_shared<Listeners>();
    // Sweeps out dead owners' entries, so an event that is seldom raised does not pile them up.
    listeners->Compact();
    // Ids start at 1, so Subscription::None matches no entry.
    const Subscription id{++listeners->lastId};
    listeners->entries.push_back({std::move(listener), owner ? std::optional(owner->GetLifetime()) : std::nullopt, id});
    return id;
}

void EventBase::forEach(FunctionRef<void(Listener&)> call) const
{
    if (!listeners)
        return;
    // This second reference keeps the block alive if a listener destroys the event.
    const std::shared_ptr<Listeners> kept = listeners;
    ++kept->raising;
    // The count is taken once, which leaves out listeners added meanwhile. Entries are reached by
    // index because adding one may move the vector's storage.
    for (std::size_t i = 0, count = kept->entries.size(); i < count; ++i)
        if (kept->entries[i].IsLive())
            call(*kept->entries[i].listener);
    // Raises can nest, so only the end of the outermost one brings this to 0 and lets Compact
    // erase.
    --kept->raising;
    kept->Compact();
}

} // namespace engine
