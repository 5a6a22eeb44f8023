/*
 * Keeps components in one array per class and answers searches by class or interface across them.
 * Add and Remove take constant time apart from growth, and only mark a class whose age order they
 * break; Visit sorts such a class when it next needs it. Which classes match a cast is remembered
 * per cast, so later searches go straight to the matching arrays.
 */
#include "engine/scene/ComponentIndex.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

bool IsIncluded(const Object& object, Include include)
{
    // An active object always counts, and with ActiveOnly nothing else does. Inactive ones count
    // in a loaded scene, or as templates when those are asked for.
    if (object.IsActive() || include == Include::ActiveOnly)
        return object.IsActive();
    return object.GetScene().GetState() == Scene::State::Loaded ||
           (include == Include::Templates && object.IsTemplate());
}

bool OlderFirst(const Component* first, const Component* second)
{
    return first->InstanceId() < second->InstanceId();
}

} // namespace

void ComponentIndex::Add(Component& component)
{
    const std::size_t classIndex = component.GetClass()->Index();
    if (classIndex >= byClass.size()) {
        byClass.resize(classIndex + 1);
        classSeen.resize(classIndex + 1);
    }
    if (!classSeen[classIndex]) {
        classSeen[classIndex] = true;
        seenClasses.push_back(classIndex);
    }
    std::vector<Component*>& instances = byClass[classIndex];
    // Comparing with the last entry is enough: if the array was in order, a higher id at the end
    // keeps it so.
    if (!instances.empty() && instances.back()->InstanceId() > component.InstanceId())
        markUnordered(classIndex);
    component.indexSlot = static_cast<std::uint32_t>(instances.size());
    instances.push_back(&component);
}

void ComponentIndex::Remove(Component& component)
{
    const std::size_t classIndex = component.GetClass()->Index();
    std::vector<Component*>& instances = byClass[classIndex];
    if (instances.back() != &component)
        markUnordered(classIndex);
    // The last component fills the gap. Removing B from A, B, C, D gives A, D, C, with D now in
    // slot 1. If the component is itself the last, these lines only write its own values back
    // before the pop.
    instances.back()->indexSlot = component.indexSlot;
    instances[component.indexSlot] = instances.back();
    instances.pop_back();
}

void ComponentIndex::markUnordered(std::size_t classIndex)
{
    // Add has already grown `byClass` past this index, so its size is enough.
    if (classIndex >= unordered.size())
        unordered.resize(byClass.size());
    unordered[classIndex] = true;
}

void ComponentIndex::putInOrder(std::size_t classIndex)
{
    if (classIndex >= unordered.size() || !unordered[classIndex])
        return;
    std::vector<Component*>& instances = byClass[classIndex];
    std::ranges::sort(instances, OlderFirst);
    // Remove relies on the slots, so they have to follow the new order.
    for (std::size_t slot = 0; slot < instances.size(); ++slot)
        instances[slot]->indexSlot = static_cast<std::uint32_t>(slot);
    unordered[classIndex] = false;
}

Component* ComponentIndex::First(const Cast& cast, Include include) const
{
    // Being const, this cannot sort the classes, so it compares the ids of all matches instead.
    Component* oldest = nullptr;
    forEachUnordered(cast, include, [&](Component& component) {
        if (!oldest || component.InstanceId() < oldest->InstanceId())
            oldest = &component;
    });
    return oldest;
}

void ComponentIndex::Visit(const Cast& cast, Include include, FunctionRef<void(Component&)> visit)
{
    // Each class is kept oldest first, so that the classes' runs need only be merged.
    const std::size_t begin = snapshots.size();
    for (const std::size_t classIndex : classesFor(cast)) {
        putInOrder(classIndex);
        const std::size_t run = snapshots.size();
        for (Component* component : byClass[classIndex])
            if (IsIncluded(component->GetObject(), include))
                snapshots.push_back(component);
        // The first run that holds anything is already in order, and an empty one adds nothing.
        if (run == begin || run == snapshots.size())
            continue;
        // Only the left part is copied, since the merge writes over it. Ids 2, 5 merged with 3, 9
        // give 2, 3, 5, 9. The write position never passes `right`, and once the left part is used
        // up, the rest of the right run is already in place.
        mergeBuffer.assign(snapshots.begin() + static_cast<std::ptrdiff_t>(begin),
                           snapshots.begin() + static_cast<std::ptrdiff_t>(run));
        std::size_t out = begin;
        std::size_t right = run;
        for (std::size_t left = 0; left < mergeBuffer.size();)
            snapshots[out++] = right < snapshots.size() && OlderFirst(snapshots[right], mergeBuffer[left])
                                   ? snapshots[right++]
                                   : mergeBuffer[left++];
    }
    // A nested Visit may reallocate `snapshots`, so this goes by index, not by iterator. It cuts
    // the stack back to its old size before it returns. An earlier visit may also have destroyed a
    // later component, hence the check.
    for (std::size_t i = begin; i < snapshots.size(); ++i)
        if (snapshots[i]->GetLifetime().IsAlive())
            visit(*snapshots[i]);
    snapshots.resize(begin);
}

const std::vector<std::size_t>& ComponentIndex::classesFor(const Cast& cast) const
{
    if (cast.index >= byCast.size())
        byCast.resize(cast.index + 1);
    Matches& matches = byCast[cast.index];
    // Whether a class derives from another is the same for all of its components.
    const auto sort = [&](std::size_t classIndex) {
        const std::vector<Component*>& instances = byClass[classIndex];
        if (instances.empty())
            return false;
        // One component answers for its whole class, which is why a class without any has to wait
        // in `untried`.
        if (instances.front()->As(cast))
            matches.classes.push_back(classIndex);
        return true;
    };
    std::erase_if(matches.untried, sort);
    // Continues where the last search stopped, so each class seen is taken from `seenClasses` once
    // per cast.
    for (; matches.sorted < seenClasses.size(); ++matches.sorted)
        if (!sort(seenClasses[matches.sorted]))
            matches.untried.push_back(seenClasses[matches.sorted]);
    return matches.classes;
}

void ComponentIndex::forEachUnordered(const Cast& cast, Include include, FunctionRef<void(Component&)> visit) const
{
    // Runs over the live arrays, so `visit` must not add or remove components.
    for (const std::size_t classIndex : classesFor(cast))
        for (Component* component : byClass[classIndex])
            if (IsIncluded(component->GetObject(), include))
                visit(*component);
}

} // namespace engine
