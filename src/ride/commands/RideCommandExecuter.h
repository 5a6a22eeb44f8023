#pragma once

#include "engine/scene/Component.h"
#include "ride/commands/CommandTraits.h"

namespace VLM::Simulations::KLT::Commands {

/// The one way from the operator's controls to a ride, so that a recorder can hear every input:
///
///     executer.Execute(std::make_shared<rides::SetFloatValueCommand>(lever, 0.7f));
class ICommandExecuter {
public:
    virtual ~ICommandExecuter() = default;
    virtual void Execute(const std::shared_ptr<ICommand>& command) = 0;

    /// After the command has run. One that fails is logged and not announced.
    engine::Event<const std::shared_ptr<ICommand>&> OnExecutingCommand;
};

/// Sits on every ride's root.
class RideCommandExecuter : public engine::Component, public ICommandExecuter {
public:
    void Execute(const std::shared_ptr<ICommand>& command) override;
};

} // namespace VLM::Simulations::KLT::Commands
