/*
 * Runs light commands on a ride's spotlights and turns them into stored members and back. The base
 * class handles the target that they share: it checks, writes and reads it, then hands over to the
 * subclass for the rest. Colour commands go straight to the controller, while the colour change
 * and the strobe are looked up as components on the controller's object. Problems come back as a
 * failed Status.
 */
#include "effects/lights/LightCommands.h"

#include "engine/core/Lists.h"
#include "engine/scene/Component.h"
#include "ride/commands/CommandSerializationHelper.h"

namespace VLM::Simulations::KLT::Commands {
namespace {

using namespace CommandSerializationHelper;
using RideSpotlightColors::ColorName;
namespace graph = engine::graph;

engine::Object& objectOf(ISpotlightsController& controller)
{
    // The interface is no component itself, so this casts across to the Component side of the same
    // object. For a controller that is no Component the cast throws std::bad_cast.
    return dynamic_cast<engine::Component&>(controller).GetObject();
}

} // namespace

engine::Status AbstractLightControllerCommand::TryExecute()
{
    if (!lightController)
        return engine::Fail("the spotlights that a light command sets do not exist");
    return executeOnLightController(*lightController);
}

engine::Status AbstractLightControllerCommand::GetObjectData(graph::Object& members) const
{
    if (!lightController)
        return engine::Fail("it has no target");
    members.Add("lightController", SerializeObjectReference(objectOf(*lightController)));
    GetObjectDataInternal(members);
    return {};
}

engine::Status AbstractLightControllerCommand::SetObjectData(const graph::Object& members)
{
    // The target is read first, and if that fails the subclass's members stay untouched.
    const engine::Status read = ReadTarget(members, "lightController", lightController);
    return read ? internalDeserialize(members) : read;
}

engine::Status SetAutoLightCommand::executeOnLightController(ISpotlightsController& controller)
{
    auto* change = objectOf(controller).FindComponent<ISpotlightsLightChange>();
    if (!change)
        return engine::Fail("{} has no colour change", objectOf(controller).Path());
    autoLightOn ? change->StartLightChange() : change->StopLightChange();
    return {};
}

void SetAutoLightCommand::GetObjectDataInternal(graph::Object& members) const
{
    members.Add("autoLightOn", autoLightOn);
}

engine::Status SetAutoLightCommand::internalDeserialize(const graph::Object& members)
{
    return ReadMember(members, "autoLightOn", autoLightOn);
}

engine::Status SetLightColorCommand::executeOnLightController(ISpotlightsController& controller)
{
    // RideLightsController ignores an empty list silently, so the failure is reported here.
    if (colorNamesToActivate.empty())
        return engine::Fail("a light command names no colour");
    std::vector<engine::Color> colors;
    for (const ColorName name : colorNamesToActivate)
        colors.push_back(RideSpotlightColors::ColorForName(name));
    controller.SetColors(colors);
    // One state for each colour. With RED, BLUE and isOn true the states are true, true, and group
    // 3 takes the last entries: BLUE and on.
    controller.SetOnState(std::vector<bool>(colors.size(), isOn), true);
    return {};
}

void SetLightColorCommand::GetObjectDataInternal(graph::Object& members) const
{
    // Names are stored by their number in the enumeration, so reordering ColorName would change
    // the meaning of stored commands.
    graph::Array names{{"RideSpotlightColors+ColorName", StoredLibraryName}};
    for (const ColorName name : colorNamesToActivate)
        names.items.push_back(graph::Enumerator(names.itemType, static_cast<int>(name)));
    members.Add("colorNamesToActivate", std::move(names));
    members.Add("isOn", isOn);
}

engine::Status SetLightColorCommand::internalDeserialize(const graph::Object& members)
{
    graph::Array names;
    if (engine::Status read = ReadMember(members, "colorNamesToActivate", names); !read)
        return read;
    for (const graph::Value& name : names.items) {
        const std::int32_t* number = graph::EnumeratorNumber(&name);
        // Checked before the cast, so that only numbers with an entry in NamesToColors become
        // colour names.
        if (!number || !engine::IsIndex(RideSpotlightColors::NamesToColors, *number))
            return engine::Fail("\"colorNamesToActivate\" holds something that is no colour name");
        // Names are appended, so this expects a command whose list is still empty. A failure
        // further on leaves the earlier names in it.
        colorNamesToActivate.push_back(static_cast<ColorName>(*number));
    }
    return ReadMember(members, "isOn", isOn);
}

engine::Status SetStrobeCommand::executeOnLightController(ISpotlightsController& controller)
{
    auto* strobe = objectOf(controller).FindComponent<ISpotlightsStrobo>();
    if (!strobe)
        return engine::Fail("{} has no strobe", objectOf(controller).Path());
    strobeOn ? strobe->StartStrobo() : strobe->StopStrobo();
    return {};
}

void SetStrobeCommand::GetObjectDataInternal(graph::Object& members) const
{
    members.Add("strobeOn", strobeOn);
}

engine::Status SetStrobeCommand::internalDeserialize(const graph::Object& members)
{
    return ReadMember(members, "strobeOn", strobeOn);
}

} // namespace VLM::Simulations::KLT::Commands
