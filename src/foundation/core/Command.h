#pragma once

#include <memory>
#include <vector>

namespace VLM::Utility::Command {

/// An action as an object: an operator's input to a ride, or an edit of its look.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

class IUndoableCommand : public ICommand {
public:
    virtual void Undo() = 0;
};

/// Several commands that run as one step, and are undone as one, last first.
class UndoableMacroCommand final : public IUndoableCommand {
public:
    using List = std::vector<std::shared_ptr<IUndoableCommand>>;

    /// Shares the list with the caller, whose later changes count.
    explicit UndoableMacroCommand(std::shared_ptr<const List> commands) : commands(std::move(commands)) {}
    explicit UndoableMacroCommand(List commands) : commands(std::make_shared<List>(std::move(commands))) {}

    void Execute() override;
    void Undo() override;

private:
    std::shared_ptr<const List> commands;
};

} // namespace VLM::Utility::Command
