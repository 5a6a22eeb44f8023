/*
 * Runs a command through whichever of its two interfaces fits, and raises OnExecutingCommand only
 * after a run that reported no failure.
 */
#include "ride/commands/RideCommandExecuter.h"

namespace VLM::Simulations::KLT::Commands {

void RideCommandExecuter::Execute(const std::shared_ptr<ICommand>& command)
{
    if (auto* fallible = dynamic_cast<IFallibleCommand*>(command.get())) {
        if (const engine::Status outcome = fallible->TryExecute(); !outcome)
            return engine::Log::Error("{}", outcome.Message());
    } else {
        command->Execute();
    }
    OnExecutingCommand.Raise(command);
}

} // namespace VLM::Simulations::KLT::Commands
