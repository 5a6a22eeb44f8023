/*
 * Runs the tutorial from the first wake until the first ride has been left. The save file decides
 * at wake whether anything is shown at all. If so, the active ride event drives the rest: entering
 * a ride shows the hints, and leaving it stores the finished flag and destroys the tutorial's
 * objects.
 */
#include "interface/hud/shell/TutorialController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Living.h"
#include "foundation/persistence/SaveFactory.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using namespace VLM::Pelmo;

namespace {

constexpr const char* FinishedKey = "finished_tutorial";

} // namespace

void TutorialController::Describe(Fields<TutorialController>& fields)
{
    fields.Required("introTutorial", &TutorialController::introTutorial);
    fields.Required("introTutorialClose", &TutorialController::introTutorialClose);
    fields.Optional("sidebarTutorials", &TutorialController::sidebarTutorials);
    fields.Optional("sidebarButtons", &TutorialController::sidebarButtons);
}

void TutorialController::OnWake()
{
    // The hints are hidden before the save file is read, so they do not show ahead of the first
    // ride.
    setHintsActive(false);
    if (SaveFactory::SaveFile().HasKey(FinishedKey))
        return destroyTutorial();

    introTutorialClose->OnClick.Subscribe(this, [this] { Destroy(introTutorial); });
    introTutorial->SetActive(true);

    rides::ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(
        this, [this](const rides::Ride* newRide, const rides::Ride* oldRide) {
            // Changing straight from one ride to another also lands here, so only leaving without
            // a new ride ends the tutorial.
            if (newRide) {
                setHintsActive(true);
            } else if (oldRide) {
                // The flag is saved at once, so the tutorial does not return if the program ends
                // soon afterwards.
                SaveFactory::SaveFile().SetInt(FinishedKey, 1);
                SaveFactory::Save();
                destroyTutorial();
            }
        });
    for (std::size_t i = 0; i < sidebarButtons.size(); ++i)
        sidebarButtons[i]->OnClick.Subscribe(this, [this, i] { dismissHint(i); });
}

void TutorialController::setHintsActive(bool active)
{
    for (ui::Rect& hint : Living(sidebarTutorials))
        hint.GetObject().SetActive(active);
}

void TutorialController::dismissHint(std::size_t index)
{
    // There may be more buttons than hints, and a button without one does nothing. The hint is
    // folded to zero width but stays active, so showing the hints again for another ride does not
    // bring it back.
    if (index < sidebarTutorials.size() && sidebarTutorials[index])
        TweenScale(sidebarTutorials[index]->GetTransform(), {0, 1, 1}, 1).SetEase(Ease::InOutElastic);
}

void TutorialController::destroyTutorial()
{
    Destroy(introTutorial);
    for (ui::Rect& hint : Living(sidebarTutorials))
        Destroy(hint.GetObject());
    Destroy(this);
}
