/*
 * Finds objects and components across whole scenes rather than from one item. Searches for
 * components go to the Stage's index; searches for objects walk the trees from the roots, parents
 * before children, through `WalkScenes` and `Walk`. Both walks stop at the first object their
 * callback accepts.
 */
#include "engine/scene/Search.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Stops, and gives the object, when `matches` holds.
Object* Walk(std::span<Transform* const> nodes, Include include, FunctionRef<bool(Object&)> matches)
{
    for (const Transform* node : nodes) {
        Object& object = node->GetObject();
        // Leaves out everything below an inactive object as well, without visiting it.
        if (include == Include::ActiveOnly && !object.IsActive())
            continue;
        if (Object* found = matches(object) ? &object : Walk(node->Children(), include, matches))
            return found;
    }
    return nullptr;
}

Object* WalkScenes(Include include, FunctionRef<bool(Object&)> matches)
{
    const Stage& stage = Use<Stage>();
    for (const std::shared_ptr<Scene>& scene : stage.AllScenes())
        if (Object* found = Walk(scene->Roots(), include, matches))
            return found;
    // Templates come after all loaded scenes, so a loaded match wins. A library's reference may
    // have gone empty, hence the check.
    if (include == Include::Templates)
        for (const Ref<Scene>& library : stage.Libraries())
            if (Object* found = library ? Walk(library->Roots(), include, matches) : nullptr)
                return found;
    return nullptr;
}

} // namespace

void* detail::FindFirstLoaded(const Cast& cast, Include include)
{
    Component* found = Use<Stage>().Index().First(cast, include);
    return found ? found->As(cast) : nullptr;
}

void detail::VisitLoaded(const Cast& cast, Include include, FunctionRef<void(void*, Lifetime)> visit)
{
    Use<Stage>().Index().Visit(cast, include, [&](Component& found) { visit(found.As(cast), found.GetLifetime()); });
}

Object* FindObject(std::string_view name, Include include)
{
    const std::size_t slash = name.find('/');
    Object* found = nullptr;
    // For "Tango/Turntable/Cross_2", each object named "Tango", at any depth, is asked for its
    // child "Turntable/Cross_2". If one lacks it, the walk goes on to the next "Tango". The walk
    // itself returns the object where the path starts, so the end of the path is carried out in
    // `found`.
    WalkScenes(include, [&](Object& object) {
        if (object.Name() != name.substr(0, slash))
            return false;
        const Transform* end = object.GetTransform().FindChild(slash == name.npos ? "." : name.substr(slash + 1));
        // The walk has checked only the start of the path; its end may be inactive.
        if (end && (include != Include::ActiveOnly || end->GetObject().IsActive()))
            found = &end->GetObject();
        return found != nullptr;
    });
    return found;
}

Object* FindObjectWhere(FunctionRef<bool(Object&)> matches, Include include)
{
    return WalkScenes(include, matches);
}

Object* FindObjectWithTag(std::string_view tag, Include include)
{
    return WalkScenes(include, [tag](const Object& object) { return object.Tag() == tag; });
}

Refs<Object> FindObjectsWithTag(std::string_view tag, Include include)
{
    Refs<Object> found;
    WalkScenes(include, [&](Object& object) {
        if (object.Tag() == tag)
            found.emplace_back(object);
        // Refusing each object keeps the walk going through all of them, so the list comes in
        // walking order.
        return false;
    });
    return found;
}

} // namespace engine
