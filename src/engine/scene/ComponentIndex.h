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
    /// The classes whose components a search by `cast` looks at.
    struct Matches {
        std::vector<std::size_t> classes;
        /// Seen before, but without a component to try the cast on when the search came.
        std::vector<std::size_t> untried;
        /// How much of `seenClasses` has been sorted into the two.
        std::size_t sorted = 0;
    };

    void forEachUnordered(const Cast& cast, Include include, FunctionRef<void(Component&)> visit) const;
    const std::vector<std::size_t>& classesFor(const Cast& cast) const;
    void markUnordered(std::size_t classIndex);
    void putInOrder(std::size_t classIndex);

    std::vector<std::vector<Component*>> byClass;
    /// Every class that has had a component, in the order of their first. A class keeps its answer to a cast, so a
    /// search asks each class once instead of trying every class in every search.
    std::vector<std::size_t> seenClasses;
    std::vector<bool> classSeen;
    mutable std::vector<Matches> byCast;
    /// Classes whose components are no longer oldest first, since one was removed from amid them.
    std::vector<bool> unordered;
    /// A stack of snapshots, since one visit may start another.
    std::vector<Component*> snapshots;
    std::vector<Component*> mergeBuffer;
};

} // namespace engine
