/*
 * Empties a panel as the active ride changes, and helps subclasses build and label the controls on
 * it. RideChanged clears the panel for a ride that is not the handled one; the override then adds
 * its controls through createControl. After an operator's input, findAppliedConstraint compares
 * what was asked with what the element gets, and has showTooltipForConstraint explain a difference
 * that an interlock causes.
 */
#include "interface/panels/RideBasedTabGenerator.h"

#include "engine/scene/Search.h"
#include "engine/ui/graphics/LocalizedLabel.h"
#include "foundation/localization/Loca.h"
#include "interface/hud/messages/Hints.h"
#include "ride/constraints/ValueLimits.h"
#include "ride/elements/AbstractControlableRideElement.h"

using namespace engine;
using namespace rides;

void RideBasedTabGenerator::Describe(Fields<RideBasedTabGenerator>& fields)
{
    fields.Optional("targetPanel", &RideBasedTabGenerator::targetPanel);
}

void RideBasedTabGenerator::RideChanged(Ride& newActiveRide, Ride*)
{
    if (&newActiveRide == oldHandledRide)
        return;
    deleteOldControls();
    oldHandledRide = nullptr;
    // The delay keeps oldHandledRide null while an override goes on after this call. The override
    // can so tell a new ride, whose controls are still to be built, from the handled one, whose
    // controls stand.
    CallAfter(0.0001f, [this, ride = Ref<Ride>(newActiveRide)] { oldHandledRide = ride; });
}

void RideBasedTabGenerator::deleteOldControls()
{
    // Takes each child of the panel, whoever put it there, so nothing that must outlast a ride
    // belongs under it.
    if (targetPanel)
        for (Transform* control : targetPanel->Children())
            Destroy(control);
}

Object& RideBasedTabGenerator::createControl(const SceneItem& controlTemplate, Transform* parent) const
{
    Object& control = Instantiate(controlTemplate, parent ? parent : targetPanel.Get());
    control.SetActive(true);
    return control;
}

void RideBasedTabGenerator::setLocalizedText(const SceneItem& instance, std::string term)
{
    if (auto* label = instance.FindInChildren<ui::LocalizedLabel>())
        label->SetTerm(std::move(term));
    else
        Log::Error("localize component was not found");
}

void RideBasedTabGenerator::setCaption(Object& control, std::string_view name, std::string_view term)
{
    control.SetName(std::string(name));
    if (const Transform* caption = control.GetTransform().FindDescendant("Caption"))
        setLocalizedText(*caption, std::string(term));
}

void RideBasedTabGenerator::setCaption(Object& control, const RideElementGUISpecification& element)
{
    setCaption(control, EnumName(element.Type()), EnumName(element.Type()));
}

bool RideBasedTabGenerator::findAppliedConstraint(FloatValueProvider& valueProvider)
{
    const auto* element = valueProvider.FindComponent<AbstractControlableRideElement>();
    FloatValueProvider* pipeline = element ? element->ValueProvider() : nullptr;
    // The element's provider gives the value after the limits. With 1 put in and 0 coming out, the
    // search goes on; with equal values no limit is at work, even if a constraint applies.
    if (!pipeline || pipeline->Value() == valueProvider.Value())
        return false;

    for (const AbstractValueLimitDecorator* limit : valueProvider.FindComponents<AbstractValueLimitDecorator>()) {
        if (AbstractRideConstraint* constraint = limit->Constraint(); constraint && constraint->Applies()) {
            showTooltipForConstraint(*constraint);
            return true;
        }
    }
    // No applying constraint accounts for the difference, so there is no reason to show.
    return false;
}

void RideBasedTabGenerator::showTooltipForConstraint(const AbstractRideConstraint& constraint)
{
    if (auto* tooltip = FindLoaded<KLT4_TooltipHints>())
        tooltip->ShowTooltip(Loca::Get(fmt::format("tooltips/{}", constraint.Description()), true), 3);
    else if (noHintLine.First())
        Log::Warning("{} has no hint line for its reasons", Path());
}
