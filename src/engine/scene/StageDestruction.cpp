#include "engine/core/Lists.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// A transform stands for its object.
SceneItem& Whole(SceneItem& item)
{
    return &item == &item.GetTransform() ? item.GetObject() : item;
}

Component* AsComponent(SceneItem& item)
{
    return &item == &item.GetObject() ? nullptr : static_cast<Component*>(&item);
}

} // namespace

void Stage::Doom(SceneItem& item)
{
    SceneItem& whole = Whole(item);
    if (whole.fate != SceneItem::Fate::Living)
        return;
    whole.fate = SceneItem::Fate::Doomed;
    doomed.emplace_back(whole);
}

void Stage::DestroyDoomed()
{
    while (!doomed.empty())
        DestroyNow(std::exchange(doomed, {}));
}

void Stage::DestroyNow(Refs<SceneItem> items)
{
    for (Ref<SceneItem>& item : items) {
        item = item && Whole(*item).fate < SceneItem::Fate::Disabling ? &Whole(*item) : nullptr;
        if (item)
            item->fate = SceneItem::Fate::Disabling;
    }

    // All are disabled before any hears of its end, and all have heard before any Ref turns null.
    const auto forEach = [&](auto step) {
        for (const Ref<SceneItem>& item : items) {
            if (!item)
                continue;
            if (Component* component = AsComponent(*item))
                step(*component);
            else
                step(item->GetObject());
        }
    };
    forEach([this]<class T>(T& item) {
        if constexpr (std::is_same_v<T, Object>)
            Refresh(item);
        else
            Sync(item);
    });
    forEach([this](auto& item) { notifyDestroyed(item); });
    forEach([this]<class T>(T& item) {
        if constexpr (std::is_same_v<T, Object>) {
            RemoveFirst(item.transform.siblings(), &item.transform);
            const Transform* parent = std::exchange(item.transform.parent, nullptr);
            bury(item);
            NotifyChildrenChanged(parent);
        } else {
            bury(item);
            Object& object = item.GetObject();
            auto& siblings = object.components;
            const auto own = std::ranges::find(siblings, &item, &std::unique_ptr<Component>::get);
            object.componentClasses.erase(object.componentClasses.begin() + (own - siblings.begin()));
            graveyard.emplace_back(std::move(*own));
            siblings.erase(own);
        }
    });
}

void Stage::notifyDestroyed(Component& component)
{
    if (std::exchange(component.fate, SceneItem::Fate::Destroying) == SceneItem::Fate::Destroying)
        return;
    Sync(component);
    if (component.woken)
        component.OnDestroy();
}

void Stage::notifyDestroyed(Object& object)
{
    object.fate = SceneItem::Fate::Destroying;
    const std::size_t begin = snapshots.size();
    snapshotOwn(object.transform);
    drain(begin, [this](Component& component) { notifyDestroyed(component); });

    // A callback may still rescue a child by moving it elsewhere.
    for (const Ref<Transform>& child : object.transform.ChildrenSnapshot())
        if (child && child->parent == &object.transform)
            notifyDestroyed(child->GetObject());
}

void Stage::bury(Component& component)
{
    index.Remove(component);
    calls.NoteDestroyed(component);
    component.EndLifetime();
}

void Stage::bury(Object& object)
{
    for (const Transform* child : object.transform.children)
        bury(child->GetObject());
    for (const std::unique_ptr<Component>& component : object.components)
        bury(*component);
    object.fate = SceneItem::Fate::Destroying;
    object.transform.EndLifetime();
    object.EndLifetime();

    objects.back()->storageIndex = object.storageIndex;
    std::swap(objects[object.storageIndex], objects.back());
    graveyard.emplace_back(std::move(objects.back()));
    objects.pop_back();
}

void Stage::FreeDestroyed()
{
    while (!graveyard.empty()) { // Freeing the last user of some templates destroys those in turn.
        calls.DropDestroyed();
        std::exchange(graveyard, {}).clear();
    }
}

} // namespace engine
