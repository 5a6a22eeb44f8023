#pragma once

#include "engine/scene/Object.h"
#include "engine/serialization/ObjectGraph.h"

/// How commands name their targets.
namespace VLM::Simulations::KLT::Commands::CommandSerializationHelper {

/// "/Base/Motor/Arm".
std::string GetObjectPath(const engine::Object& object);
inline std::string SerializeObjectReference(const engine::Object& object)
{
    return GetObjectPath(object);
}
/// The first object with exactly this path, inactive ones and templates included.
engine::Result<engine::Object*> DeserializeObjectReference(std::string_view path);

/// The object of the first active RideElementGUISpecification with this id.
engine::Result<engine::Object*> FindRideElementObject(std::string_view elementId);

/// The `T` on the object of the element with this id, or null when the element has none.
template <class T>
engine::Result<T*> FindRideElement(std::string_view elementId)
{
    const auto object = FindRideElementObject(elementId);
    if (!object)
        return object.GetError();
    return (*object)->FindComponent<T>();
}

template <class T>
engine::Status ReadMember(const engine::graph::Object& members, std::string_view name, T& into)
{
    const T* value = members.Get<T>(name);
    if (!value)
        return engine::Fail("the member \"{}\" is missing or of the wrong type", name);
    into = *value;
    return {};
}

/// Follows a member that holds a path to the `T` on that object, or to null when the object has none.
template <class T>
engine::Status ReadTarget(const engine::graph::Object& members, std::string_view name, engine::Ref<T>& into)
{
    std::string path;
    if (engine::Status read = ReadMember(members, name, path); !read)
        return read;
    const auto object = DeserializeObjectReference(path);
    if (!object)
        return object.GetError();
    into = (*object)->FindComponent<T>();
    return {};
}

} // namespace VLM::Simulations::KLT::Commands::CommandSerializationHelper
