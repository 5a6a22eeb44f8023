/*
 * Fills a panel with toggles when the active ride changes: AbstractToggleControls::RideChanged
 * walks the ride's bool inputs, makes a control from the template for each that qualifies, then
 * adds the parking one. A click travels from the toggle through a command to the input, and a
 * change of the input travels back through InputValueChanged, so the two stay in step without
 * calling each other endlessly. Subclasses supply which images carry the icon and when a refused
 * toggle goes back.
 */
#include "interface/panels/ToggleControls.h"

#include "interface/hud/Fades.h"
#include "ride/commands/ValueCommands.h"

using namespace engine;
using namespace rides;

void AbstractToggleControls::Describe(Fields<AbstractToggleControls>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("bottomToggleTemplate", &AbstractToggleControls::bottomToggleTemplate);
    fields.Optional("breakIcon", &AbstractToggleControls::breakIcon);
    fields.Optional("hubIcon", &AbstractToggleControls::hubIcon);
    fields.Optional("loopIcon", &AbstractToggleControls::loopIcon);
    fields.Optional("parkIcon", &AbstractToggleControls::parkIcon);
}

Status AbstractToggleControls::Validate() const
{
    // The creating methods dereference the toggle and the last icon image without a check, so both
    // are demanded here. Other entries of iconImages may be null, but the list may not be empty.
    if (!bottomToggleTemplate->FindInChildren<ui::Toggle>() || !iconImages(*bottomToggleTemplate).back())
        return Fail("bottomToggleTemplate needs a toggle and an image for the icon");
    return {};
}

void AbstractToggleControls::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    for (SimpleBoolValueProvider* input : newActiveRide.FindAllInChildren<SimpleBoolValueProvider>()) {
        const auto* element = RideElementGUIHelper::SpecificationForElement(*input);
        if (element && element->Type() != ElementType::RESTRAINTS)
            createElementToggle(*input, element->Type());
    }

    // The subscription goes before the reference is replaced; otherwise the previous ride's
    // coordinator would go on calling this panel.
    if (coordinator)
        coordinator->OnParkStopped.Unsubscribe(this);
    coordinator = newActiveRide.FindInChildren<ParkingCoordinator>();
    if (coordinator && coordinator->IsActiveAndEnabled())
        createParkToggle(*coordinator);
}

Object& AbstractToggleControls::createToggle(std::string_view name, const Icon& icon)
{
    Object& control = createControl(*bottomToggleTemplate);
    setCaption(control, name, name);
    for (ui::Image* image : iconImages(control))
        if (image && icon)
            image->SetSprite(icon);
    return control;
}

AbstractToggleControls::Icon AbstractToggleControls::iconFor(ElementType type) const
{
    switch (type) {
    case ElementType::BRAKE: return breakIcon;
    case ElementType::HUB:
    case ElementType::PODEST: return hubIcon;
    case ElementType::LOOPING: return loopIcon;
    default: return nullptr;
    }
}

void AbstractToggleControls::createElementToggle(SimpleBoolValueProvider& input, ElementType type)
{
    ui::Toggle& toggle = *createToggle(EnumName(type), iconFor(type)).FindInChildren<ui::Toggle>();
    // Set before the subscription, so that showing the current value issues no command.
    toggle.SetOn(input.InputValue());
    toggle.OnValueChanged.Subscribe(this, [this, &toggle, provider = Ref(input)](bool on) {
        // When the input itself moved the toggle, both are already equal and the round ends here.
        if (provider && provider->InputValue() != on)
            switchInput(*provider, toggle, on);
    });
    input.InputValueChanged.Subscribe(&toggle, &ui::Toggle::SetOn);
}

void AbstractToggleControls::switchInput(SimpleBoolValueProvider& input, ui::Toggle& toggle, bool on)
{
    execute<SetBoolValueCommand>(Ref(input), on);
    // While a reset runs, SetOn comes back through the handler and may execute the opposite
    // command, but it schedules nothing more. Say a click to on sets the input and a constraint
    // applies: the reset turns the toggle off, the handler sends off to the input, and this line
    // stops there even if off is refused too.
    if (resetting || !findAppliedConstraint(input))
        return;
    scheduleReset(toggle, [this, &toggle, on] {
        resetting = true;
        toggle.SetOn(!on);
        resetting = false;
    });
}

void AbstractToggleControls::createParkToggle(ParkingCoordinator& parking)
{
    const Object& control = createToggle(EnumName(ElementType::PARK), parkIcon);
    const Ref<ui::Toggle> toggle = control.FindInChildren<ui::Toggle>();
    parkImage = iconImages(control).back();
    initialParkColor = parkImage->GetColor();

    toggle->OnValueChanged.Subscribe(this, [this, parking = Ref(parking)](bool on) {
        // Switching off sends nothing to the ride, which also lets OnParkStopped clear the toggle
        // without starting anything.
        if (!on || !parking)
            return;
        // The pulse starts before Park, so that an OnParkStopped raised during that call would
        // still end it.
        pulse(true);
        parking->Park();
    });
    parking.OnParkStopped.Subscribe(this, [this, toggle] {
        if (toggle)
            toggle->SetOn(false);
        pulse(false);
    });
}

void AbstractToggleControls::pulse(bool on)
{
    blinkAnim.Kill();
    if (!parkImage)
        return;
    // A killed blink leaves the image somewhere between the two colours, so the initial one is
    // restored before a new blink starts or the image rests.
    parkImage->SetColor(initialParkColor);
    if (on)
        blinkAnim =
            FadeColor(*parkImage, initialParkColor.WithAlpha(0.5f), 0.5f).SetLoop(TweenLoop::BackAndForth).InRealTime();
}

Refs<ui::Image> KLT4_ToggleControls::iconImages(const Object& control) const
{
    return {findPart<ui::Image>(control, "Icon")};
}

void KLT4_ToggleControls::scheduleReset(ui::Toggle& toggle, std::function<void()> reset)
{
    DelayedCall(&toggle, 0.01f, std::move(reset)).InRealTime().OwnedBy(this);
}

void ControllsTabGeneratorBottom::Describe(Fields<ControllsTabGeneratorBottom>& fields)
{
    fields.Inherit<AbstractToggleControls>();
    fields.Optional("openIcon", &ControllsTabGeneratorBottom::openIcon);
}

void ControllsTabGeneratorBottom::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    AbstractToggleControls::RideChanged(newActiveRide, oldRide);
    ui::Toggle& toggle = *createToggle("OpenToPublic", openIcon).FindInChildren<ui::Toggle>();
    // As with the ride's elements, the state is shown first and the ride subscribed afterwards, so
    // building the panel does not open or close anything.
    toggle.SetOn(newActiveRide.IsOpenToPublic());
    toggle.OnValueChanged.Subscribe(&newActiveRide, &Ride::SetIsOpenToPublic);
}

Refs<ui::Image> ControllsTabGeneratorBottom::iconImages(const Object& control) const
{
    // The order matters: the last image is the one that Validate demands and that pulses during
    // parking, whereas the first may be null.
    return {control.FindComponent<ui::Image>(), findPart<ui::Image>(control, "Selected")};
}
