#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Every living component, by class, for the searches across scenes.
class ComponentIndex {
public:
    void Add(Component& component);
    void Remove(Component& component);

    Component* First(const Cast& cast, Include include) const;
    /// Oldest first, on a snapshot.
    void Visit(const Cast& cast, Include include, FunctionRef<void(Component&)> visit);

private:
    void forEachUnordered(const Cast& cast, Include include, FunctionRef<void(Component&)> visit) const;

    std::vector<std::vector<Component*>> byClass;
    /// A stack of snapshots, since one visit may start another.
    std::vector<Component*> snapshots;
};

} // namespace engine
