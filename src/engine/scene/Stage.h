#pragma once

#include "engine/scene/CallLists.h"
#include "engine/scene/ComponentIndex.h"

namespace engine {

/// Owns all objects and runs their lifecycle. Internal to this folder: everyone else goes through Object.h.
///
/// Any callback may create, move, switch or destroy anything. Two rules keep that safe: callbacks are made from
/// snapshots, and the memory of what is destroyed is freed only at the end of the frame.
class Stage {
public:
    Stage();
    ~Stage();

    /// Dormant until Refresh.
    Object& Create(std::string name, Scene& scene, Transform* parent);
    /// Held back until Release, or until `held` is cleared ahead of a Refresh.
    Component& Attach(Object& object, const ClassInfo& info);
    void Release(Component& component);
    /// Dormant until Refresh.
    Object& Copy(const Object& original, Transform* parent);

    /// Brings the active flags of a tree up to date, and then its components.
    void Refresh(std::span<Transform* const> roots);
    void Refresh(Object& object);
    /// Makes whichever of wake, enable and disable the component is due.
    void Sync(Component& component);

    bool CanMove(const Transform& node, const Transform* parent) const;
    /// Relinks only; Moved makes the callbacks, once the pose is right.
    void Move(Transform& node, Transform* parent, Scene& scene);
    void Moved(Transform& node, Transform* formerParent);
    void Reordered(Transform& node);
    void NotifyChildrenChanged(const Transform* parent);

    void Doom(SceneItem& item);
    void DestroyNow(Refs<SceneItem> items);
    void DestroyDoomed();
    void FreeDestroyed();

    /// The first holds what is kept across scenes, the second what is created while no other is loaded.
    const std::vector<std::shared_ptr<Scene>>& AllScenes() const { return scenes; }
    Scene& KeptScene() const { return *scenes[0]; }
    Scene& ActiveScene() const { return *scenes[scenes.size() > 2 ? 2 : 1]; }
    void Open(std::shared_ptr<Scene> scene);
    /// Destroys the objects of these scenes, and forgets those that have names.
    void Close(const std::vector<std::shared_ptr<Scene>>& leaving);
    /// Makes a built scene a library of templates, for as long as someone else keeps it.
    void Shelve(Scene& library);
    const Refs<Scene>& Libraries() const { return libraries; }
    bool IsTearingDown() const { return teardowns > 0; }

    ComponentIndex& Index() { return index; }
    CallLists& Calls() { return calls; }

private:
    Object& copyTree(const Object& original, Scene& scene, Transform* parent, Copier& copier);
    void link(Transform& node, Transform* parent, Scene& scene);
    void setScene(Transform& node, Scene& scene);
    void updateActive(Object& object, bool parentActive);
    void snapshotTree(const Transform& node);
    void snapshotOwn(const Transform& node);
    /// Visits and drops what was added to the snapshots from `begin` on.
    void drain(std::size_t begin, FunctionRef<void(Component&)> visit);
    void notifyDestroyed(Component& component);
    void notifyDestroyed(Object& object);
    void bury(Component& component);
    void bury(Object& object);

    std::vector<std::shared_ptr<Scene>> scenes;
    Refs<Scene> libraries;
    ComponentIndex index;
    CallLists calls{scenes};
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Component*> snapshots;
    Refs<SceneItem> doomed;
    std::vector<std::shared_ptr<Tracked>> graveyard;
    int lastInstanceId = 0;
    int teardowns = 0;
};

} // namespace engine
