#pragma once

#include "foundation/core/Command.h"

/// The edits of a ride's look that are not yet confirmed.
class ICustomizeCommandQueue {
public:
    virtual ~ICustomizeCommandQueue() = default;

    /// Undoes all edits, newest first, and forgets them.
    virtual void DiscardChanges() = 0;
    /// Whether any edit is in effect.
    virtual bool IsChanged() const = 0;
    /// Both do nothing at their end of the history.
    virtual void UndoChange() = 0;
    virtual void RedoChange() = 0;
};

class CustomizeCommandQueue final : public ICustomizeCommandQueue {
public:
    using Edit = std::unique_ptr<VLM::Utility::Command::IUndoableCommand>;

    /// Runs and records the edit, in place of all that could have been redone.
    void Execute(Edit command);

    void DiscardChanges() override;
    bool IsChanged() const override { return lastCommandPointer >= 0; }
    void UndoChange() override;
    void RedoChange() override;

    bool IsRedoable() const { return lastCommandPointer + 1 < static_cast<int>(commandHistory.size()); }
    /// The edits stay in effect.
    void ClearHistory();

private:
    std::vector<Edit> commandHistory;
    /// The newest edit in effect; those after it were undone.
    int lastCommandPointer = -1;
};
