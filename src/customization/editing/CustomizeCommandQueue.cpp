/*
 * Keeps edits in a list with a pointer to the newest in effect; undo and redo move the pointer
 * without removing anything.
 */
#include "customization/editing/CustomizeCommandQueue.h"

void CustomizeCommandQueue::Execute(Edit command)
{
    // With three edits of which two were undone, the pointer is 0: the resize to 1 drops those
    // two, and the new edit lands at index 1.
    commandHistory.resize(lastCommandPointer + 1);
    command->Execute();
    commandHistory.push_back(std::move(command));
    lastCommandPointer = static_cast<int>(commandHistory.size()) - 1;
}

void CustomizeCommandQueue::DiscardChanges()
{
    while (IsChanged())
        UndoChange();
    ClearHistory();
}

void CustomizeCommandQueue::UndoChange()
{
    if (IsChanged())
        commandHistory[lastCommandPointer--]->Undo();
}

void CustomizeCommandQueue::RedoChange()
{
    if (IsRedoable())
        commandHistory[++lastCommandPointer]->Execute();
}

void CustomizeCommandQueue::ClearHistory()
{
    commandHistory.clear();
    lastCommandPointer = -1;
}
