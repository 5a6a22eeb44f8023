/*
 * Makes elements take on a value at once through OverrideCurrentRelativeValue, either one time at
 * start from an initial input or in each frame from another element.
 */
#include "ride/helpers/ElementHelpers.h"

void InitialValueSetter::Describe(engine::Fields<InitialValueSetter>& fields)
{
    fields.Optional("floatValueProvider", &InitialValueSetter::floatValueProvider);
    fields.Optional("boolValueProvider", &InitialValueSetter::boolValueProvider);
    fields.Required("rideElement", &InitialValueSetter::rideElement);
    fields.Optional("initialValue", &InitialValueSetter::initialValue);
}

void InitialValueSetter::OnStart()
{
    // With neither input given, the element is left alone and initialValue goes unused.
    if (floatValueProvider) {
        floatValueProvider->SetInputValue(initialValue);
        // The input is set first and then read back, so the element gets the value that the input
        // reports, not the raw initialValue.
        rideElement->OverrideCurrentRelativeValue(floatValueProvider->Value());
    } else if (boolValueProvider) {
        // Anything but 0 counts as true, so 0.5 switches the input on.
        boolValueProvider->SetInputValue(initialValue != 0);
        rideElement->OverrideCurrentRelativeValue(boolValueProvider->Value());
    }
}

void PushCurrentValueFromOtherElement::Describe(engine::Fields<PushCurrentValueFromOtherElement>& fields)
{
    fields.Required("sourceRideElement", &PushCurrentValueFromOtherElement::sourceRideElement);
}

engine::Status PushCurrentValueFromOtherElement::Validate() const
{
    if (!FindComponent<rides::AbstractControlableRideElement>())
        return engine::Fail("needs a ride element on its object");
    return {};
}

void PushCurrentValueFromOtherElement::OnFrame()
{
    // Without a source the element keeps its own value. The element on this object is used
    // untested, which rests on Validate().
    if (sourceRideElement)
        FindComponent<rides::AbstractControlableRideElement>()->OverrideCurrentRelativeValue(
            sourceRideElement->CurrentRelativeValue());
}
