/*
 * Answers the questions an item can ask from its place: its name, its path, and searches of its
 * own object, those below and those above. The templates in the header hand over a `Cast` for the
 * class they want and get matches back as untyped pointers, which they turn into that class.
 * `search` offers matches to a callback until one is taken, `findFirst` and `findOwn` take a
 * shorter way to a single match, and `forEachOwn` copes with a list that changes under it.
 */
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {

const std::string& SceneItem::Name() const
{
    return ownObject->name;
}

std::string SceneItem::Path() const
{
    const Transform* parent = ownTransform->Parent();
    return parent ? parent->Path() + "/" + Name() : Name();
}

bool SceneItem::search(const Cast& cast, Reach reach, Include include, FunctionRef<bool(void*, Lifetime)> take) const
{
    // The transform stands in no component list, so it is offered here, ahead of the components.
    if (&cast == &CastTo<Transform>() && take(ownTransform, ownTransform->GetLifetime()))
        return true;
    for (std::size_t i = 0; i < ownObject->components.size(); ++i)
        if (void* found = ComponentAs(*ownObject, i, cast);
            found && take(found, ownObject->components[i]->GetLifetime()))
            return true;

    // IsActiveSelf is enough: on the way down, a node that is switched off cuts off all below it;
    // on the way up, it is skipped and the climb goes on.
    const auto isIncluded = [include](const Transform& node) {
        return include != Include::ActiveOnly || node.GetObject().IsActiveSelf();
    };
    if (reach == Reach::Down) {
        for (const Transform* child : ownTransform->Children())
            if (isIncluded(*child) && child->search(cast, reach, include, take))
                return true;
    } else if (reach == Reach::Up) {
        // Each ancestor searches with Reach::Own, since with Up it would climb again and repeat
        // those above it.
        for (const Transform* node = ownTransform->Parent(); node; node = node->Parent())
            if (isIncluded(*node) && node->search(cast, Reach::Own, include, take))
                return true;
    }
    return false;
}

void* SceneItem::findFirst(const Cast& cast, Reach reach, Include include) const
{
    // The searches of the own object and of those above it are made most often, by far: they go without the callback.
    if (reach != Reach::Down && &cast != &CastTo<Transform>()) {
        void* found = findOwn(cast);
        if (reach == Reach::Up) {
            for (const Transform* node = ownTransform->Parent(); node && !found; node = node->Parent())
                if (include != Include::ActiveOnly || node->GetObject().IsActiveSelf())
                    found = node->findOwn(cast);
        }
        return found;
    }
    void* first = nullptr;
    search(cast, reach, include, [&](void* found, Lifetime) {
        first = found;
        return true;
    });
    return first;
}

void* SceneItem::findOwn(const Cast& cast) const
{
    for (std::size_t i = 0; i < ownObject->components.size(); ++i)
        if (void* found = ComponentAs(*ownObject, i, cast))
            return found;
    return nullptr;
}

void SceneItem::forEachOwn(const Cast& cast, FunctionRef<void(void*)> visit) const
{
    // Components stand in the order of their ids, so an id keeps our place whatever `visit` removes or adds. Mostly
    // it changes nothing, and the next one stands right after the one visited.
    const auto& components = ownObject->components;
    // Components that `visit` adds get higher ids than this, so the walk leaves them out and ends.
    const int newest = components.empty() ? 0 : components.back()->InstanceId();
    std::size_t next = 0;
    for (int visited = 0; ownObject->GetLifetime().IsAlive(); ++next) {
        // With ids 4, 7 and 9, say visiting 7 removes 4. Then `next` is 2, but the entry before it
        // is 9, not 7, so the first id above 7 is looked up: index 1, which is 9.
        if (next == 0 || next > components.size() || components[next - 1]->InstanceId() != visited)
            next = static_cast<std::size_t>(std::ranges::upper_bound(components, visited, {}, &Component::InstanceId) -
                                            components.begin());
        if (next == components.size() || components[next]->InstanceId() > newest)
            return;
        visited = components[next]->InstanceId();
        if (void* found = ComponentAs(*ownObject, next, cast))
            visit(found);
    }
}

} // namespace engine
