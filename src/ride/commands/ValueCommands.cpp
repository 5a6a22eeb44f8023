/*
 * Runs, stores and reloads the commands that set a single input. A command made with an id finds
 * its target in its first successful lookup and keeps the reference, so later runs skip the
 * search. How the value reaches the target is left to each subclass's pushValue.
 */
#include "ride/commands/ValueCommands.h"

#include "ride/commands/CommandSerializationHelper.h"

namespace VLM::Simulations::KLT::Commands {

using namespace CommandSerializationHelper;

template <class Value, class Target>
engine::Status GenericValueCommand<Value, Target>::TryExecute()
{
    if (!valueProvider) {
        if (!elementId)
            return engine::Fail("the input that a ride command sets does not exist");
        const engine::Result<Target*> found = FindRideElement<Target>(*elementId);
        if (!found)
            return found.GetError();
        valueProvider = *found;
    }
    if (valueProvider)
        pushValue(*valueProvider, value);
    return {};
}

template <class Value, class Target>
engine::Status GenericValueCommand<Value, Target>::GetObjectData(engine::graph::Object& members) const
{
    // A command made from an id can be stored only after a run has found its target, because the
    // id itself is not written.
    if (!valueProvider)
        return engine::Fail("it has no target");
    members.Add("value", value);
    members.Add("valueProvider", SerializeObjectReference(valueProvider->GetObject()));
    return {};
}

template <class Value, class Target>
engine::Status GenericValueCommand<Value, Target>::SetObjectData(const engine::graph::Object& members)
{
    const engine::Status read = deserializeValue(members);
    return read ? ReadTarget(members, "valueProvider", valueProvider) : read;
}

template <class Value, class Target>
engine::Status GenericValueCommand<Value, Target>::deserializeValue(const engine::graph::Object& members)
{
    return ReadMember(members, "value", value);
}

// The member bodies live in this source file, so each combination that a command derives from has
// to be instantiated here, or its users would not link.
template class GenericValueCommand<float, rides::SimpleFloatValueProvider>;
template class GenericValueCommand<bool, rides::SimpleBoolValueProvider>;
template class GenericValueCommand<bool, rides::ActivatableElementValueDecorator>;

void ActivateElementCommand::pushValue(rides::ActivatableElementValueDecorator& stage, bool on) const
{
    if (on)
        stage.TurnOn();
    else
        stage.TurnOff();
}

} // namespace VLM::Simulations::KLT::Commands
