/*
 * Runs a list of commands forwards and undoes it backwards: A, B, C is undone as C, B, A.
 */
#include "foundation/core/Command.h"

#include <ranges>

namespace VLM::Utility::Command {

void UndoableMacroCommand::Execute()
{
    for (const auto& command : *commands)
        command->Execute();
}

void UndoableMacroCommand::Undo()
{
    for (const auto& command : *commands | std::views::reverse)
        command->Undo();
}

} // namespace VLM::Utility::Command
