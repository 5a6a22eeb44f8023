/*
 * Places an object between two marks by the element's current value, one class by rotation and the
 * other by position. Each update computes the pose anew from the marks, so no error builds up and
 * a mark that moves takes effect at the next update.
 */
#include "ride/elements/StrokeElements.h"

namespace VLM::Simulations::KLT::RideControl {

void HydraulicRideElement::Describe(engine::Fields<HydraulicRideElement>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Required("fullEngagedRotation", &HydraulicRideElement::fullEngagedRotation);
    fields.Required("idleRotation", &HydraulicRideElement::idleRotation);
}

void HydraulicRideElement::doUpdate()
{
    // Neither mark may hang under this object, or turning the object would turn the mark that the
    // next update reads.
    GetTransform().SetRotation(
        engine::Lerp(idleRotation->Rotation(), fullEngagedRotation->Rotation(), CurrentRelativeValue()));
}

void LiftRideElement::Describe(engine::Fields<LiftRideElement>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Required("end", &LiftRideElement::end);
    fields.Required("start", &LiftRideElement::start);
}

void LiftRideElement::doUpdate()
{
    // Between marks at heights 0 and 8, a value of 0.25 puts the lift at 2.
    GetTransform().SetPosition(engine::Lerp(start->Position(), end->Position(), CurrentRelativeValue()));
}

} // namespace VLM::Simulations::KLT::RideControl
