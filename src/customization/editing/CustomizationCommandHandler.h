#pragma once

#include "customization/editing/CustomizeCommandQueue.h"
#include "engine/ui/controls/Control.h"
#include "interface/hud/shell/IUnconfirmedEdits.h"
#include "interface/hud/tabs/TabItem.h"

class RideCustomizationManager;

/// The display's one history of edits, with its undo, redo and discard buttons.
class CustomizationCommandHandler : public engine::Component, public IUnconfirmedEdits {
public:
    static void Describe(engine::Fields<CustomizationCommandHandler>& fields);

    /// Whoever changes it calls DisableButtonsIfNotNeeded afterwards.
    CustomizeCommandQueue& CommandQueue() { return commandQueue; }
    void DisableButtonsIfNotNeeded();

    /// Runs an edit as one step of the history: `Record<ChangeTextureCommand>(texture, part)`.
    template <class Command, class... Arguments>
    void Record(Arguments&&... arguments)
    {
        commandQueue.Execute(std::make_unique<Command>(std::forward<Arguments>(arguments)...));
        DisableButtonsIfNotNeeded();
    }

    void Undo();
    void Redo();
    /// Forgets the history; the edits stay.
    void Clear();
    /// If any edit is in effect, asks the operator, and on a yes undoes them all.
    void Discard();
    /// The same with any question. `next` runs after a yes, or at once when there is nothing to ask about.
    void DiscardThen(const std::string& question, std::function<void()> next) override;
    /// Saves the ride, and only then forgets the history. A failure is shown to the operator.
    void Confirm(RideCustomizationManager& manager);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::ui::Button> discardButton;
    engine::Ref<engine::ui::Button> redoButton;
    engine::Ref<engine::ui::Button> undoButton;

    CustomizeCommandQueue commandQueue;
};

/// Lets the customize tab close only when no edit is in effect, or the operator agrees to lose them.
class CustomizationTabCloseProxy : public AbstractTabItemProxy {
protected:
    bool allowedToClose() override;
    void actionWhenNotAllowed(IClosableTabItem& tab) override;
};
