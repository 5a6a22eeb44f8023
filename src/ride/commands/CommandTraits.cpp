/*
 * Lets callers run a fallible command without handling its status, as failures go to the log.
 */
#include "ride/commands/CommandTraits.h"

#include "engine/core/Log.h"

namespace VLM::Simulations::KLT::Commands {

void IFallibleCommand::Execute()
{
    if (const engine::Status outcome = TryExecute(); !outcome)
        engine::Log::Error("{}", outcome.Message());
}

} // namespace VLM::Simulations::KLT::Commands
