#include "engine/scene/ComponentIndex.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

bool IsIncluded(const Object& object, Include include)
{
    if (object.IsActive() || include == Include::ActiveOnly)
        return object.IsActive();
    return object.GetScene().GetState() == Scene::State::Loaded ||
           (include == Include::Templates && object.IsTemplate());
}

} // namespace

void ComponentIndex::Add(Component& component)
{
    const std::size_t classIndex = component.GetClass()->Index();
    if (classIndex >= byClass.size())
        byClass.resize(classIndex + 1);
    component.indexSlot = static_cast<std::uint32_t>(byClass[classIndex].size());
    byClass[classIndex].push_back(&component);
}

void ComponentIndex::Remove(Component& component)
{
    std::vector<Component*>& instances = byClass[component.GetClass()->Index()];
    instances.back()->indexSlot = component.indexSlot;
    instances[component.indexSlot] = instances.back();
    instances.pop_back();
}

Component* ComponentIndex::First(const Cast& cast, Include include) const
{
    Component* oldest = nullptr;
    forEachUnordered(cast, include, [&](Component& component) {
        if (!oldest || component.InstanceId() < oldest->InstanceId())
            oldest = &component;
    });
    return oldest;
}

void ComponentIndex::Visit(const Cast& cast, Include include, FunctionRef<void(Component&)> visit)
{
    const std::size_t begin = snapshots.size();
    forEachUnordered(cast, include, [&](Component& component) { snapshots.push_back(&component); });
    std::ranges::sort(std::span(snapshots).subspan(begin), {}, &Component::InstanceId);
    for (std::size_t i = begin; i < snapshots.size(); ++i)
        if (snapshots[i]->GetLifetime().IsAlive())
            visit(*snapshots[i]);
    snapshots.resize(begin);
}

void ComponentIndex::forEachUnordered(const Cast& cast, Include include, FunctionRef<void(Component&)> visit) const
{
    for (const std::vector<Component*>& instances : byClass) {
        if (instances.empty() || !instances.front()->As(cast))
            continue;
        for (Component* component : instances)
            if (IsIncluded(component->GetObject(), include))
                visit(*component);
    }
}

} // namespace engine
