/*
 * Sounds a ride's horn from the keyboard or from a button of the display. Each enabled horn
 * listens for changes of the active ride and maps the key to itself when its own ride becomes
 * active. The display's component instead asks the registrar for the active ride at the press and
 * calls that ride's horn directly, without touching keyHeld.
 */
#include "audio/ridesounds/HornForRide.h"

#include "engine/core/Random.h"
#include "engine/scene/Assets.h"
#include "foundation/input/KeyboardInputProcessor.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using namespace rides;

namespace {

constexpr const char* HornKey = "Horn";

} // namespace

void HornForRide::Describe(Fields<HornForRide>& fields)
{
    fields.Optional("rideHornAudio", &HornForRide::rideHornAudio);
}

void HornForRide::PlayHorn()
{
    if (rideHornAudio)
        rideHornAudio->Play();
}

void HornForRide::EndHorn()
{
    if (rideHornAudio)
        rideHornAudio->Stop();
}

void HornForRide::OnEnable()
{
    myRide = Ride::AssociatedRide(*this);
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(
        this, [this](Ride* activeRide, Ride*) { followActiveRide(activeRide); });
}

void HornForRide::OnStart()
{
    // The template is needed only when no source was assigned. An assigned source leaves at the
    // return below and keeps its own pitch and loop setting.
    const Object* standardHorn = rideHornAudio ? nullptr : LoadTemplate("BaseRideHorn");
    if (!standardHorn)
        return;
    rideHornAudio =
        Instantiate(*standardHorn, GetTransform().Position(), {}, &GetTransform()).FindInChildren<AudioSource>();
    if (!rideHornAudio)
        return Log::Error("BaseRideHorn has no audio source");
    rideHornAudio->SetPlayOnEnable(false);
    rideHornAudio->SetPitch(Random::Range(0.9f, 1.1f));
    rideHornAudio->SetLoop(true);
}

void HornForRide::OnDisable()
{
    holdKey(false);
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void HornForRide::followActiveRide(Ride* activeRide)
{
    if (activeRide && activeRide == myRide) {
        return KeyboardInputProcessor::Instance().UpdateKeyMapping(
            this, {.key = HornKey, .onKeyDown = [this] { holdKey(true); }, .onKeyUp = [this] { holdKey(false); }});
    }
    holdKey(false);
    // On a switch to another ride the mapping stays, because that ride's horn may already have put
    // its own under the same key.
    if (KeyboardInputProcessor* keyboard = KeyboardInputProcessor::Existing(); keyboard && !activeRide)
        keyboard->RemoveKeyMapping(HornKey);
}

void HornForRide::holdKey(bool held)
{
    // A release ends the horn only if the key had started it, so a change of ride does not cut off
    // a horn started from the display.
    if (held)
        PlayHorn();
    else if (keyHeld)
        EndHorn();
    keyHeld = held;
}

void KLT4_HornGUI::Describe(Fields<KLT4_HornGUI>& fields)
{
    fields.Operation("PlayHorn", &KLT4_HornGUI::PlayHorn);
    fields.Operation("EndHorn", &KLT4_HornGUI::EndHorn);
}

void KLT4_HornGUI::PlayHorn()
{
    const Ride* ride = ActiveRideRegistrar::Instance().ActiveRide();
    // Kept for EndHorn, so that the release reaches the horn that was pressed even if the active
    // ride has changed in between.
    rideHorn = ride ? ride->FindInChildren<HornForRide>() : nullptr;
    if (rideHorn)
        rideHorn->PlayHorn();
}

void KLT4_HornGUI::EndHorn()
{
    if (rideHorn)
        rideHorn->EndHorn();
}
