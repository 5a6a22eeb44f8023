#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A thing in a scene: a name, a transform and ordered components. Its scene owns it; keep a Ref.
class Object final : public SceneItem {
public:
    ~Object() override;

    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on together with all its ancestors, in a loaded scene.
    bool IsActive() const { return active; }
    /// Wakes, enables or disables the components in and below it before it returns.
    void SetActive(bool on);

    Scene& GetScene() const { return *scene; }
    /// A template lies in no loaded scene. It never wakes, and is there to be copied.
    bool IsTemplate() const;

    /// On an active object the component is woken and enabled before this returns.
    template <class T>
    T& Add()
    {
        return Add<T>([](T&) {});
    }
    /// `setUp` runs before the component wakes.
    template <class T, class SetUp>
    T& Add(SetUp setUp)
    {
        T& component = static_cast<T&>(attach(ClassOf<T>()));
        setUp(component);
        bringToLife(component);
        return component;
    }
    template <class T>
    T& FindOrAdd()
    {
        T* found = FindComponent<T>();
        return found ? *found : Add<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// The class of each component, in the same order.
    std::span<const ClassInfo* const> ComponentClasses() const { return componentClasses; }

private:
    friend class Builder;
    friend class SceneItem;
    friend class Stage;

    Object();

    Component& attach(const ClassInfo& info);
    static void bringToLife(Component& component);

    // What searches and the culling read of every object they pass comes first, in the line of memory that holds
    // the start of the object.
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    /// The classes of `components`, in the same order: a search reads these, and none of the components that their
    /// class rules out.
    std::vector<const ClassInfo*> componentClasses;
    std::string name;
    std::string tag;
    Scene* scene = nullptr;
    /// Keeps the templates that were written in this object's file.
    std::shared_ptr<Scene> templates;
    std::size_t storageIndex = 0;
};

/// An empty, active object at its parent's origin, or at the origin of the active scene.
Object& CreateObject(std::string name, Transform* parent = nullptr);

/// A deep copy of the item's object, under the same name. It has all declared fields, with references into the
/// copied tree pointing into the copy, but no listeners, routines or tweens, and nothing that is marked for
/// destruction. When it is active it has been woken and enabled by the time this returns.
Object& Instantiate(const SceneItem& original, Transform* parent = nullptr, Keep keep = Keep::LocalPose);
Object& Instantiate(const SceneItem& original, Vector3 position, const Quaternion& rotation,
                    Transform* parent = nullptr);

/// Destroys an object with all below it, or one component, at the end of the frame. A transform stands for its
/// object. Null is ignored.
void Destroy(SceneItem* item);
void Destroy(SceneItem& item);
void DestroyAfter(SceneItem& item, float seconds);
/// The same at once. The memory lasts until the frame's end, so a component may call this on itself.
void DestroyNow(SceneItem* item);
void DestroyNow(SceneItem& item);
bool IsMarkedForDestruction(const SceneItem& item);

/// Moves the item's whole tree to where no scene load ends it. It does nothing while scenes are being torn down.
void KeepAcrossScenes(SceneItem& item);

} // namespace engine
