#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// The enabled colliders, in the order of their enabling. A park has hundreds and a frame asks a few questions, so a
/// walk over their boxes is cheaper than keeping a tree up to date. A service, private to the physics module.
class ColliderSet {
public:
    struct Entry {
        Collider* collider;
        /// The collider's revision when the triggers last looked.
        std::optional<unsigned> checked;
        bool changed = false;
    };

    void Add(Collider& collider) { entries.push_back({&collider}); }
    void Remove(const Collider& collider)
    {
        std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
    }

    std::span<Entry> Entries() { return entries; }

private:
    std::vector<Entry> entries;
};

} // namespace engine
