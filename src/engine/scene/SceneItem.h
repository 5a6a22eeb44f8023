#pragma once

#include "engine/content/Authored.h"
#include "engine/core/FunctionRef.h"

#include <type_traits>

namespace engine {

class Component;
class Object;
class Transform;

/// How far a search looks beyond the active objects.
enum class Include {
    ActiveOnly,
    Inactive,
    /// Inactive objects and templates.
    Templates,
};

/// What objects and components share: a place in the scene, and searches from there.
///
/// A search takes a class, a base or an interface. It always looks at the own object first, whether active or not,
/// and then depth first, leaving out objects that are switched off unless asked. Disabled components are found.
/// Lists are snapshots.
class SceneItem : public Authored {
public:
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;

    Object& GetObject() const { return *ownObject; }
    Transform& GetTransform() const { return *ownTransform; }
    /// The object's name.
    const std::string& Name() const;
    /// "Tango/Turntable/Cross_2", for messages.
    std::string Path() const;
    /// Unique in the world, and rising in the order of creation.
    int InstanceId() const { return instanceId; }

    template <class T>
    T* FindComponent() const
    {
        // The transform is in no list of components: only a search by its own class looks at it.
        if constexpr (std::is_same_v<T, Transform>)
            return first<T>(Reach::Own, Include::Inactive);
        else
            return static_cast<T*>(findOwn(CastTo<T>()));
    }
    template <class T>
    Refs<T> FindComponents() const
    {
        return all<T>(Reach::Own, Include::Inactive);
    }
    template <class T>
    T* FindInChildren(Include include = Include::ActiveOnly) const
    {
        return first<T>(Reach::Down, include);
    }
    template <class T>
    Refs<T> FindAllInChildren(Include include = Include::ActiveOnly) const
    {
        return all<T>(Reach::Down, include);
    }
    template <class T>
    T* FindInParents(Include include = Include::ActiveOnly) const
    {
        return first<T>(Reach::Up, include);
    }
    template <class T>
    Refs<T> FindAllInParents(Include include = Include::ActiveOnly) const
    {
        return all<T>(Reach::Up, include);
    }

    /// Visits the own object's components without allocating. `visit` may add and destroy components.
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const
    {
        forEachOwn(CastTo<T>(), [&](void* found) { visit(*static_cast<T*>(found)); });
    }

protected:
    SceneItem() = default;

private:
    friend class Stage;
    friend bool IsMarkedForDestruction(const SceneItem& item);

    enum class Reach { Own, Down, Up };

    /// Stops, and gives true, when `take` does.
    bool search(const Cast& cast, Reach reach, Include include, FunctionRef<bool(void*, Lifetime)> take) const;
    void* findFirst(const Cast& cast, Reach reach, Include include) const;
    /// Among the own object's components only.
    void* findOwn(const Cast& cast) const;
    void forEachOwn(const Cast& cast, FunctionRef<void(void*)> visit) const;

    template <class T>
    T* first(Reach reach, Include include) const
    {
        return static_cast<T*>(findFirst(CastTo<T>(), reach, include));
    }

    template <class T>
    Refs<T> all(Reach reach, Include include) const
    {
        Refs<T> list;
        search(CastTo<T>(), reach, include, [&](void* found, Lifetime lifetime) {
            list.emplace_back(static_cast<T*>(found), lifetime);
            return false;
        });
        return list;
    }

    Object* ownObject = nullptr;
    Transform* ownTransform = nullptr;
    int instanceId = 0;
    /// Where it stands on the way from living to destroyed.
    enum class Fate : char { Living, Doomed, Disabling, Destroying } fate = Fate::Living;
};

} // namespace engine
