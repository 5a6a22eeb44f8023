/*
 * Fills a panel with one toggle for each library jingle and connects the toggles to the
 * JinglesController of a ride. Build creates them and maps the keys; Serve then moves the same
 * toggles to another ride or to none. A toggle calls the controller, and the controller's finish
 * event switches the toggle off again, so both sides must use the same index. JingleTabGenerator
 * repeats Serve as the ride changes and adds pages, while KLT4_JinglesGenerator serves a single
 * ride.
 */
#include "audio/jingles/JinglePanels.h"

#include "audio/jingles/JinglesController.h"
#include "audio/library/SoundClipManager.h"
#include "customization/pickers/PartPickerPageSystem.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/input/KeyboardInputProcessor.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;

namespace {

constexpr int JingleKeys = 12;

} // namespace

void JingleButtons::Build(const Object& buttonTemplate, Transform& panel)
{
    for (const auto& jingle : SoundClipManager::Instance().AvailableJingles()) {
        // Read before the toggle is appended, so the count so far is the new toggle's own
        // position, which equals the jingle's position in the library.
        const int index = Count();
        const Object& button = Instantiate(buttonTemplate, &panel);
        button.FindInChildren<ui::Text>()->SetText(jingle->Name());
        ui::Toggle* toggle = buttonList.emplace_back(button.FindInChildren<ui::Toggle>());
        toggle->OnValueChanged.Subscribe(this, [this, index](bool on) { switchJingle(index, on); });
        // Index 0 gets "Jingle1" and index 11 gets "Jingle12"; later jingles have a toggle but no
        // key. The key switches on when it is let go, and never off.
        if (index < JingleKeys)
            KeyboardInputProcessor::Instance().UpdateKeyMapping(
                toggle, {.key = fmt::format("Jingle{}", index + 1), .onKeyUp = [toggle] { toggle->SetOn(true); }});
    }
}

void JingleButtons::Serve(const rides::Ride* ride)
{
    // This has to happen while the old controller is still known, or its finishes would go on
    // switching off toggles that now belong to another ride.
    if (jinglesController)
        jinglesController->onJingleFinished.Unsubscribe(this);
    jinglesController = ride ? ride->FindComponent<JinglesController>() : nullptr;
    if (!jinglesController)
        return;
    jinglesController->onJingleFinished.Subscribe(this, [this](int index) { buttonList[index]->SetOn(false); });
    // A jingle may have ended while nobody listened, and its key would find the toggle still on.
    for (int i = 0; i < Count(); ++i)
        buttonList[i]->SetOnSilently(jinglesController->IsPlaying(i));
}

void JingleButtons::switchJingle(int index, bool on)
{
    if (jinglesController)
        on ? jinglesController->PlayJingle(index) : jinglesController->StopJingle(index);
}

void JingleTabGenerator::Describe(Fields<JingleTabGenerator>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("jingleButtonPrefab", &JingleTabGenerator::jingleButtonPrefab);
    fields.Optional("maxitems", &JingleTabGenerator::maxitems);
}

Status JingleTabGenerator::Validate() const
{
    // setUpPages uses the panel's parent and its page system without testing them, and relies on
    // this check.
    const Transform* frame = TargetPanel() ? TargetPanel()->Parent() : nullptr;
    if (!frame || !frame->FindComponent<PartPickerPageSystem>())
        return Fail("needs a targetPanel whose parent has a PartPickerPageSystem");
    return {};
}

void JingleTabGenerator::RideChanged(rides::Ride& newActiveRide, rides::Ride*)
{
    // The exchange yields the former value, so the toggles are built for the first ride only.
    if (!std::exchange(setupDone, true)) {
        buttons.Build(*jingleButtonPrefab, *TargetPanel());
        setUpPages();
    }
    buttons.Serve(&newActiveRide);
}

void JingleTabGenerator::setUpPages()
{
    const Transform& frame = *TargetPanel()->Parent();
    // With maxitems at 12, twelve buttons still fit on one page and the controls go; the
    // thirteenth brings in the page system.
    if (buttons.Count() > maxitems)
        frame.FindComponent<PartPickerPageSystem>()->Setup(frame.GetObject(), maxitems, false);
    else
        Destroy(frame.Children().front());
}

void KLT4_JinglesGenerator::Describe(Fields<KLT4_JinglesGenerator>& fields)
{
    fields.Required("jingleButtonPrefab", &KLT4_JinglesGenerator::jingleButtonPrefab);
    fields.Required("targetPanel", &KLT4_JinglesGenerator::targetPanel);
}

Routine KLT4_JinglesGenerator::serveActiveRide()
{
    co_await NextFrame();
    // Asked only once: if no ride is active at this moment, the panel stays without buttons.
    if (const rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide()) {
        buttons.Build(*jingleButtonPrefab, *targetPanel);
        buttons.Serve(ride);
    }
}
