/*
 * Lets the player speak through the active ride for as long as a button or a key is held, either
 * plainly or with effects. A Grip stands for one such hold, by its source and its effects: press
 * starts the microphone and puts the grip into held, release takes it out and ends the microphone.
 * When the ride changes, the holds are released first and micController is replaced afterwards.
 * The sliders and toggles are forwarded to whichever microphone micController refers to at that
 * moment.
 */
#include "audio/microphone/MicTabGenerator.h"

#include "audio/microphone/JingleMicrophone.h"
#include "foundation/input/KeyboardInputProcessor.h"
#include "foundation/localization/Loca.h"
#include "interface/hud/messages/TooltipHandler.h"

using namespace engine;

namespace {

const char* KeyFor(bool withEffects)
{
    return withEffects ? "MicrophoneWithEffects" : "Microphone";
}

} // namespace

void MicTabGenerator::Describe(Fields<MicTabGenerator>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("mic", &MicTabGenerator::mic);
    fields.Required("micWithEffect", &MicTabGenerator::micWithEffect);
    fields.Required("volumeSlider", &MicTabGenerator::volumeSlider);
    fields.Required("echoSlider", &MicTabGenerator::echoSlider);
    fields.Required("echoToggle", &MicTabGenerator::echoToggle);
    fields.Required("pitchSlider", &MicTabGenerator::pitchSlider);
    fields.Required("pitchToggle", &MicTabGenerator::pitchToggle);
    fields.Required("tooltipTarget", &MicTabGenerator::tooltipTarget);
}

void MicTabGenerator::RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    // This must come before micController is replaced, because release ends the microphone of the
    // ride that is being left.
    RideDeactivated();
    micController = newActiveRide.FindComponent<JingleMicrophone>();
    // The listeners read micController when they are called, so subscribing once is enough for all
    // later rides. The keys are mapped each time, as RideDeactivated has removed them.
    if (!std::exchange(isSetup, true))
        addListeners();
    mapKeys();

    // Without a source and an echo filter there are no values to show, and the controls keep the
    // ones they had.
    if (!micController || !micController->Audio() || !micController->EchoFilter())
        return;
    echoSlider->SetValue(micController->EchoFilter()->Delay());
    echoToggle->SetOn(micController->EchoState());
    volumeSlider->SetValue(micController->Audio()->Volume());
}

void MicTabGenerator::RideDeactivated()
{
    // Each release erases its grip, which ends the loop. The first element is fetched anew every
    // time, since the erase invalidates its iterator, and release takes the grip by value for the
    // same reason.
    while (!held.empty())
        release(*held.begin());
    if (KeyboardInputProcessor* keyboard = KeyboardInputProcessor::Existing())
        for (const bool withEffects : {false, true})
            keyboard->RemoveKeyMapping(KeyFor(withEffects));
}

void MicTabGenerator::addListeners()
{
    for (const bool withEffects : {false, true}) {
        const Grip grip{Source::Button, withEffects};
        auto& relay = (withEffects ? micWithEffect : mic)->GetObject().FindOrAdd<ui::PointerRelay>();
        relay.OnDown.Subscribe(this, [this, grip] { press(grip); });
        relay.OnUp.Subscribe(this, [this, grip] { release(grip); });
    }

    // One generic lambda serves sliders and toggles alike: the value's type follows from the
    // control's event, and the operation is the JingleMicrophone method that accepts it.
    const auto forward = [this](auto& control, auto operation) {
        control->OnValueChanged.Subscribe(this, [this, operation](auto value) {
            if (micController)
                std::invoke(operation, *micController, value);
        });
    };
    forward(echoSlider, &JingleMicrophone::changeEchoDelay);
    forward(echoToggle, &JingleMicrophone::ToggleEcho);
    forward(volumeSlider, &JingleMicrophone::changeVolume);
    forward(pitchSlider, &JingleMicrophone::changePitch);
    forward(pitchToggle, &JingleMicrophone::TogglePitch);
}

void MicTabGenerator::mapKeys()
{
    for (const bool withEffects : {false, true}) {
        const Grip grip{Source::Key, withEffects};
        KeyboardInputProcessor::Instance().UpdateKeyMapping(this, {.key = KeyFor(withEffects),
                                                                   .onKeyDown = [this, grip] { press(grip); },
                                                                   .onKeyUp = [this, grip] { release(grip); }});
    }
}

void MicTabGenerator::press(Grip grip)
{
    if (!micController)
        return;
    // A key's release is lost while the player types.
    release(grip);
    // The effects are set before the capture starts, so that playback begins with them in place.
    grip.withEffects ? micController->EnableEffects() : micController->DisableEffects();
    // Only a start that succeeded is recorded, so letting go after a failure does not end
    // anything. A failed key press shows no message; a failed button press does.
    if (micController->StartMicrophone())
        held.insert(grip);
    else if (grip.source == Source::Button)
        showNoMicrophone();
}

void MicTabGenerator::release(Grip grip)
{
    // For a grip that is not held, erase returns 0 and the microphone is left alone, as when the
    // pointer is lifted after a change of ride has already released it.
    if (held.erase(grip) > 0 && micController)
        micController->EndMicrophone();
}

void MicTabGenerator::showNoMicrophone() const
{
    if (!tooltipTarget->GetObject().IsActive())
        return;
    // The first handler with this name shows the message, and the return keeps any further ones
    // from repeating it.
    for (TooltipHandler* handler : FindAllLoaded<TooltipHandler>())
        if (handler->Name() == "TooltipItem")
            return handler->ShowTooltip(*tooltipTarget, Loca::Get("tooltips/no_microphone", true), 3);
}
