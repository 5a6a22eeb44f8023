/*
 * Converts between scene objects and the texts that stand for them, either a path with a leading
 * slash or an element id. Lookups search the loaded scene and return an error when nothing
 * matches.
 */
#include "ride/commands/CommandSerializationHelper.h"

#include "engine/scene/Search.h"
#include "ride/elements/RideElementGUISpecification.h"

namespace VLM::Simulations::KLT::Commands::CommandSerializationHelper {

std::string GetObjectPath(const engine::Object& object)
{
    return "/" + object.Path();
}

engine::Result<engine::Object*> DeserializeObjectReference(std::string_view path)
{
    const auto hasPath = [path](const engine::Object& object) {
        // The name is compared first, so that full paths are built only for objects whose name
        // fits the end.
        return path.ends_with(object.Name()) && GetObjectPath(object) == path;
    };
    if (engine::Object* found = engine::FindObjectWhere(hasPath, engine::Include::Templates))
        return found;
    return engine::Fail("no object has the path \"{:.200}\"", path);
}

engine::Result<engine::Object*> FindRideElementObject(std::string_view elementId)
{
    engine::Object* found = nullptr;
    engine::ForEachLoaded<GUI::RideElementGUISpecification>([&](const GUI::RideElementGUISpecification& spec) {
        // The visit goes on after a match, so the check on found keeps the first one.
        if (!found && spec.Id() == elementId)
            found = &spec.GetObject();
    });
    if (!found)
        return engine::Fail("no ride element has the id \"{}\"", elementId);
    return found;
}

} // namespace VLM::Simulations::KLT::Commands::CommandSerializationHelper
