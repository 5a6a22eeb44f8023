#pragma once

#include "engine/scene/SceneItem.h"

namespace engine {

namespace detail {

void* FindFirstLoaded(const Cast& cast, Include include);
void VisitLoaded(const Cast& cast, Include include, FunctionRef<void(void*, Lifetime)> visit);

} // namespace detail

/// Searches across all loaded scenes by class, base or interface, oldest component first. They use an index by
/// class, so their cost does not grow with the number of objects. Disabled components are found.
template <class T>
T* FindLoaded(Include include = Include::ActiveOnly)
{
    return static_cast<T*>(detail::FindFirstLoaded(CastTo<T>(), include));
}

template <class T>
Refs<T> FindAllLoaded(Include include = Include::ActiveOnly)
{
    Refs<T> list;
    detail::VisitLoaded(CastTo<T>(), include,
                        [&](void* found, Lifetime lifetime) { list.emplace_back(static_cast<T*>(found), lifetime); });
    return list;
}

/// Does not allocate. `visit` may create and destroy; what it creates is not visited.
template <class T, class Visit>
void ForEachLoaded(Visit visit, Include include = Include::ActiveOnly)
{
    detail::VisitLoaded(CastTo<T>(), include, [&](void* found, Lifetime) { visit(*static_cast<T*>(found)); });
}

/// These walk the scenes in tree order. The name may be a path from any object down: "Booth/Desk".
Object* FindObject(std::string_view name, Include include = Include::ActiveOnly);
Object* FindObjectWhere(FunctionRef<bool(Object&)> matches, Include include = Include::ActiveOnly);
Object* FindObjectWithTag(std::string_view tag, Include include = Include::ActiveOnly);
Refs<Object> FindObjectsWithTag(std::string_view tag, Include include = Include::ActiveOnly);

} // namespace engine
