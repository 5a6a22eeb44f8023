/*
 * Builds the sliders and buttons that operate a ride's float inputs. On a ride change a panel
 * takes the inputs in order of type and makes their controls; a slider sends its moves as commands
 * and is set silently from the input's own changes, which keeps the two in step without a loop.
 * KLT4_EngineControls adds hold buttons and icons, ControllsTabGeneratorMotors numbers plain
 * sliders, and ControllsStatusBarGenerator replaces itself with such a panel.
 */
#include "interface/panels/EngineControls.h"

#include "engine/ui/graphics/Text.h"
#include "interface/hud/widgets/SliderAids.h"
#include "ride/commands/ValueCommands.h"

using namespace engine;
using namespace rides;
using RideElementGUIHelper::SpecificationForElement;

namespace {

Status CheckMotorTemplate(const Object& original)
{
    if (!original.FindInChildren<ui::Slider>() || !original.FindInChildren<ui::Text>())
        return Fail("motorTemplate needs a slider and a text");
    return {};
}

} // namespace

void AbstractMotorControls::Describe(Fields<AbstractMotorControls>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("motorTemplate", &AbstractMotorControls::motorTemplate);
    fields.Optional("supportsDiscreteValueSliders", &AbstractMotorControls::supportsDiscreteValueSliders);
}

Status AbstractMotorControls::Validate() const
{
    return CheckMotorTemplate(*motorTemplate);
}

Object& AbstractMotorControls::createMotorControl(SimpleFloatValueProvider& input, int number)
{
    Object& control = createControl(*motorTemplate);
    setCaption(control, *SpecificationForElement(input));
    ui::Slider& slider = *control.FindInChildren<ui::Slider>();
    setUpSlider(slider, input);
    // This acts on the ride itself: building the control turns the engine on, if the input has a
    // switch beside it.
    if (auto* engineSwitch = input.FindComponent<ActivatableElementValueDecorator>())
        engineSwitch->TurnOn();
    control.FindInChildren<ui::Text>()->SetText(std::to_string(number));
    setUpDiscreteDisplay(control, slider, input);
    return control;
}

void AbstractMotorControls::setUpSlider(ui::Slider& slider, SimpleFloatValueProvider& input)
{
    // Range and value are set before the listener below is subscribed, so these two calls send no
    // command.
    slider.SetRange(input.MinValue(), input.MaxValue());
    slider.SetValueSilently(input.InputValue());
    if (const Transform* fill = slider.GetTransform().FindDescendant("Fill"); fill && input.IsPlusMinus())
        slider.GetObject().Add<SliderCenterToEdge>().Fill = ui::RectOf(*fill);
    SliderSnap& snap = slider.GetObject().Add<SliderSnap>();
    snap.SetThreshold(input.IsPlusMinus() ? 0.1f : 0.05f);

    slider.OnValueChanged.Subscribe(this, [this, &snap, provider = Ref(input)](float value) {
        // The input can be gone before the slider is, hence the test of the reference. A value
        // that the input already has is dropped, as it needs no command.
        if (!provider || value == provider->InputValue())
            return;
        execute<SetFloatValueCommand>(provider, snap.checkSnap(value));
        findAppliedConstraint(*provider);
    });
    input.InputValueChanged.Subscribe(&slider, &ui::Slider::SetValueSilently);
}

void AbstractMotorControls::setUpDiscreteDisplay(Object& control, ui::Slider& slider,
                                                 SimpleFloatValueProvider& input) const
{
    ui::Text* display = findPart<ui::Text>(control, "Num Visualization");
    // A template without the display skips all that follows. With it, a continuous element loses
    // only the display, and a discrete one loses its whole control unless the panel supports such
    // sliders.
    if (!display)
        return;
    if (!SpecificationForElement(input)->UsesDiscreteValue())
        return Destroy(display->GetObject());
    if (!supportsDiscreteValueSliders)
        return Destroy(control);

    slider.SetWholeNumbers(true);
    // Values count from 0 and the display from 1, so input 2 shows 3. The cast cuts off a
    // fraction: 2.7 shows 3 too.
    const auto show = [display](float value) { display->SetText(std::to_string(static_cast<int>(value + 1))); };
    input.InputValueChanged.Subscribe(display, show);
    show(input.InputValue());
}

void KLT4_EngineControls::Describe(Fields<KLT4_EngineControls>& fields)
{
    fields.Inherit<AbstractMotorControls>();
    fields.Required("tmpZeroTemplate", &KLT4_EngineControls::tmpZeroTemplate);
    fields.Optional("hubIconSprite", &KLT4_EngineControls::hubIconSprite);
    fields.Optional("programIconSprite", &KLT4_EngineControls::programIconSprite);
    fields.Optional("jumpHeightIconSprite", &KLT4_EngineControls::jumpHeightIconSprite);
    fields.Optional("jumpSpeedIconSprite", &KLT4_EngineControls::jumpSpeedIconSprite);
    fields.Optional("angleSprite", &KLT4_EngineControls::angleSprite);
}

void KLT4_EngineControls::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    // Neither a hold button nor a control with an icon uses up a number: a hub with an icon
    // followed by two plain motors gives the icon, 1 and 2.
    int number = 1;
    for (SimpleFloatValueProvider* input : findControlableRideElements<SimpleFloatValueProvider>(newActiveRide)) {
        const RideElementGUISpecification& element = *SpecificationForElement(*input);
        if (element.Type() == ElementType::TMP_ZERO) {
            createHoldButton(*input);
            continue;
        }

        Object& control = createMotorControl(*input, number);
        ui::Image* image = findPart<ui::Image>(control, "Icon");
        if (const auto* icon = iconFor(element); icon && image) {
            image->SetSprite(*icon);
            Destroy(control.FindInChildren<ui::Text>()->GetObject());
        } else {
            ++number;
        }
    }
}

void KLT4_EngineControls::createHoldButton(SimpleFloatValueProvider& input)
{
    Object& control = createControl(*tmpZeroTemplate);
    setCaption(control, *SpecificationForElement(input));
    auto& pointer = control.FindOrAdd<ui::PointerRelay>();
    // Sets the input directly and not through execute, so the button works without a command
    // executer. The value is 1 while it is held and 0 after.
    pointer.OnDown.Subscribe(&input, [&input] { input.SetInputValue(1); });
    pointer.OnUp.Subscribe(&input, [&input] { input.SetInputValue(0); });
}

const std::shared_ptr<Sprite>* KLT4_EngineControls::iconFor(const RideElementGUISpecification& element) const
{
    // The override comes before the type, so a PROGRAM element that has it gets the hub's icon.
    // Null stands for a type without an icon, whose control keeps its number.
    switch (element.HubIconOverride() ? ElementType::HUB : element.Type()) {
    case ElementType::HUB: return &hubIconSprite;
    case ElementType::JUMP_HEIGHT: return &jumpHeightIconSprite;
    case ElementType::JUMP_SPEED: return &jumpSpeedIconSprite;
    case ElementType::PROGRAM: return &programIconSprite;
    case ElementType::ANGLE: return &angleSprite;
    default: return nullptr;
    }
}

void ControllsTabGeneratorMotors::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    int number = 0;
    for (SimpleFloatValueProvider* input : findControlableRideElements<SimpleFloatValueProvider>(newActiveRide))
        createMotorControl(*input, ++number);
}

void ControllsStatusBarGenerator::Describe(Fields<ControllsStatusBarGenerator>& fields)
{
    fields.Required("targetPanel", &ControllsStatusBarGenerator::targetPanel);
    fields.Required("motorTemplate", &ControllsStatusBarGenerator::motorTemplate);
}

void ControllsStatusBarGenerator::OnWake()
{
    // Asked for first, so that this component also goes when the template is refused. Its fields
    // are still read below.
    Destroy(this);
    if (const Status usable = CheckMotorTemplate(*motorTemplate); !usable)
        return Log::Error("{}: {}", Path(), usable.Message());
    GetObject().Add<ControllsTabGeneratorMotors>([this](ControllsTabGeneratorMotors& panel) {
        panel.SetTargetPanel(targetPanel);
        panel.SetMotorTemplate(motorTemplate);
        // Lets discrete elements keep their controls, which setUpDiscreteDisplay would otherwise
        // destroy.
        panel.supportsDiscreteValueSliders = true;
    });
}
