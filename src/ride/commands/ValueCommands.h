#pragma once

#include "ride/commands/CommandTraits.h"
#include "ride/values/ActivatableElementValueDecorator.h"
#include "ride/values/OperatorInputs.h"

namespace VLM::Simulations::KLT::Commands {

/// Sets one of a ride's inputs. It is given the input itself, or the id of the input's element, which it looks up at
/// its first run. An unknown id is a failure; an element without such an input is not, and nothing is set.
template <class Value, class Target>
class GenericValueCommand : public IFallibleCommand, public IStorableCommand {
public:
    GenericValueCommand() = default;
    GenericValueCommand(engine::Ref<Target> valueProvider, Value value) : value(value), valueProvider(valueProvider) {}
    GenericValueCommand(std::string elementId, Value value) : elementId(std::move(elementId)), value(value) {}

    engine::Status TryExecute() override;
    engine::Status GetObjectData(engine::graph::Object& members) const override;
    engine::Status SetObjectData(const engine::graph::Object& members) override;

protected:
    virtual void pushValue(Target& target, Value newValue) const = 0;

private:
    engine::Status deserializeValue(const engine::graph::Object& members);

    std::optional<std::string> elementId;
    Value value{};
    engine::Ref<Target> valueProvider;
};

class SetFloatValueCommand : public GenericValueCommand<float, rides::SimpleFloatValueProvider> {
public:
    using GenericValueCommand::GenericValueCommand;

protected:
    void pushValue(rides::SimpleFloatValueProvider& input, float value) const override { input.SetInputValue(value); }
};

class SetBoolValueCommand : public GenericValueCommand<bool, rides::SimpleBoolValueProvider> {
public:
    using GenericValueCommand::GenericValueCommand;

protected:
    void pushValue(rides::SimpleBoolValueProvider& input, bool value) const override { input.SetInputValue(value); }
};

/// Turns an engine's main switch on or off.
class ActivateElementCommand : public GenericValueCommand<bool, rides::ActivatableElementValueDecorator> {
public:
    using GenericValueCommand::GenericValueCommand;

protected:
    void pushValue(rides::ActivatableElementValueDecorator& stage, bool on) const override;
};

} // namespace VLM::Simulations::KLT::Commands
