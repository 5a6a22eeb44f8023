/*
 * Connects the undo, redo and discard buttons to the history of edits and guards against losing
 * edits unasked. Each operation here that changes the history then refreshes the buttons.
 * Discarding goes through DiscardThen, which shows a popup and continues in its callback, so the
 * caller gets control back before the operator has answered. The tab proxy uses the same path to
 * hold back the closing of its tab.
 */
#include "customization/editing/CustomizationCommandHandler.h"

#include "customization/editing/RideCustomizationManager.h"
#include "engine/scene/Search.h"
#include "foundation/localization/Loca.h"
#include "interface/hud/messages/FullscreenPopup.h"

using namespace engine;

namespace {

// Without a loaded popup it only logs, and onAnswer never runs. For DiscardThen this means that
// the edits stay and `next` is not called.
void Warn(const std::string& message, std::initializer_list<std::string_view> answerTerms, IPopup::Callback onAnswer)
{
    IPopup* popup = FindLoaded<FullscreenPopup>();
    if (!popup)
        return Log::Error("there is no popup to say this in: {}", message);
    std::vector<std::string> answers;
    for (const std::string_view answer : answerTerms)
        answers.push_back(Loca::Get(answer, true));
    popup->ShowWarning(message, answers, std::move(onAnswer));
}

std::string DiscardQuestion()
{
    return Loca::Get("cust_discard_warning", true);
}

CustomizationCommandHandler* SceneHandler()
{
    // Inactive objects are included, so unconfirmed edits still count while the handler's object
    // is switched off.
    return FindLoaded<CustomizationCommandHandler>(Include::Inactive);
}

} // namespace

void CustomizationCommandHandler::Describe(Fields<CustomizationCommandHandler>& fields)
{
    fields.Optional("discardButton", &CustomizationCommandHandler::discardButton);
    fields.Optional("redoButton", &CustomizationCommandHandler::redoButton);
    fields.Optional("undoButton", &CustomizationCommandHandler::undoButton);
}

void CustomizationCommandHandler::OnStart()
{
    if (undoButton)
        undoButton->OnClick.Subscribe(this, &CustomizationCommandHandler::Undo);
    if (redoButton)
        redoButton->OnClick.Subscribe(this, &CustomizationCommandHandler::Redo);
    if (discardButton)
        discardButton->OnClick.Subscribe(this, &CustomizationCommandHandler::Discard);
    DisableButtonsIfNotNeeded();
}

void CustomizationCommandHandler::DisableButtonsIfNotNeeded()
{
    if (undoButton)
        undoButton->SetInteractable(commandQueue.IsChanged());
    if (redoButton)
        redoButton->SetInteractable(commandQueue.IsRedoable());
}

void CustomizationCommandHandler::Undo()
{
    commandQueue.UndoChange();
    DisableButtonsIfNotNeeded();
}

void CustomizationCommandHandler::Redo()
{
    commandQueue.RedoChange();
    DisableButtonsIfNotNeeded();
}

void CustomizationCommandHandler::Clear()
{
    commandQueue.ClearHistory();
    DisableButtonsIfNotNeeded();
}

void CustomizationCommandHandler::Discard()
{
    DiscardThen(DiscardQuestion(), [] {});
}

void CustomizationCommandHandler::DiscardThen(const std::string& question, std::function<void()> next)
{
    if (!commandQueue.IsChanged())
        return next();
    // The answer is an index into this list, so "yes" must stay first to be 0. The handler is held
    // by a Ref because it may be gone by the time the operator answers.
    Warn(question, {"yes", "cancel"}, [self = Ref(this), next = std::move(next)](int answer) {
        if (answer != 0 || !self)
            return;
        self->commandQueue.DiscardChanges();
        self->DisableButtonsIfNotNeeded();
        // Runs after the edits are undone, so `next` already finds an unchanged history.
        next();
    });
}

void CustomizationCommandHandler::Confirm(RideCustomizationManager& manager)
{
    const Status saved = manager.ConfirmChanges();
    // Clearing on success keeps undo from taking back what has been saved. After a failure the
    // history stays, and the edits can still be undone or saved again.
    if (saved)
        return Clear();
    Log::Error("{}", saved.Message());
    Warn(Loca::Get("cust_save_failed", true), {"cust_save_failed_ok"}, [](int) {});
}

bool CustomizationTabCloseProxy::allowedToClose()
{
    CustomizationCommandHandler* handler = SceneHandler();
    // With no handler there are no edits to lose, so the tab may close.
    return !handler || !handler->CommandQueue().IsChanged();
}

void CustomizationTabCloseProxy::actionWhenNotAllowed(IClosableTabItem& tab)
{
    // Needs a handler in the scene, which a false from allowedToClose implies. The tab is held by
    // a Ref because it may disappear while the question is open.
    SceneHandler()->DiscardThen(DiscardQuestion(), [closable = Ref(&tab)] {
        if (closable)
            closable->Close();
    });
}
