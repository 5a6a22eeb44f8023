/*
 * Keeps one selected index, with All (-1) as the step below instance 0. Setup and both buttons go
 * through select, which clamps the index and refreshes the text and buttons before it raises the
 * event, so listeners read the settled state.
 */
#include "customization/pickers/InstanceSelectionController.h"

#include "foundation/localization/Loca.h"

#include <numeric>

void InstanceSelectionController::Describe(engine::Fields<InstanceSelectionController>& fields)
{
    fields.Required("previousButton", &InstanceSelectionController::previousButton);
    fields.Required("nextButton", &InstanceSelectionController::nextButton);
    fields.Required("selectedInstaceText", &InstanceSelectionController::selectedInstaceText);
}

void InstanceSelectionController::Setup(int instances, bool allowAll)
{
    numOfInstances = instances;
    allowsAll = allowAll;
    // Without allowAll the clamp lifts -1 to 0. This also raises the event.
    select(All);

    const auto wire = [this](engine::ui::Button& button, int step) {
        // Keeps a repeated Setup from making one click step twice.
        button.OnClick.Unsubscribe(this);
        button.OnClick.Subscribe(this, [this, step] { select(selectedIndex + step); });
    };
    wire(*previousButton, -1);
    wire(*nextButton, 1);
}

std::vector<int> InstanceSelectionController::SelectedInstances() const
{
    if (selectedIndex != All)
        return {selectedIndex};
    std::vector<int> all(numOfInstances);
    // All stands for every index: 3 instances give 0, 1, 2.
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void InstanceSelectionController::select(int index)
{
    const int lowest = allowsAll ? All : 0;
    // With 3 instances and All allowed the range is -1 to 2; index 2 is shown as "3".
    selectedIndex = std::max(lowest, std::min(index, numOfInstances - 1));
    selectedInstaceText->SetText(selectedIndex == All ? Loca::Get("All") : std::to_string(selectedIndex + 1));
    previousButton->SetInteractable(selectedIndex > lowest);
    nextButton->SetInteractable(selectedIndex < numOfInstances - 1);
    SelectedInstanceChanged.Raise();
}
