/*
 * Describes the settings of the points of interest and computes the answers that vary: a place on
 * a disc and a wavering attractiveness.
 */
#include "visitors/poi/InteractionPOI.h"

#include "foundation/core/RandomX.h"

using namespace engine;

void InteractionPOI::Describe(Fields<InteractionPOI>& fields)
{
    fields.Optional("baseAttractiveness", &InteractionPOI::baseAttractiveness);
    fields.Optional("interactionRequiresPresence", &InteractionPOI::interactionRequiresPresence);
    fields.Optional("nextPOI", &InteractionPOI::nextPOI);
}

void SpreadPOI::Describe(Fields<SpreadPOI>& fields)
{
    fields.Inherit<InteractionPOI>();
    fields.Optional("pointRadius", &SpreadPOI::pointRadius);
}

// Two calls give different places, so a caller that needs one steady destination has to keep the
// result.
Vector3 SpreadPOI::Position() const
{
    return GetTransform().Position() + RandomX::insideUnitCircle() * pointRadius;
}

void WanderPOI::Describe(Fields<WanderPOI>& fields)
{
    fields.Inherit<SpreadPOI>();
    fields.Optional("attractivenessModifierNeg", &WanderPOI::attractivenessModifierNeg);
    fields.Optional("attractivenessModifierPos", &WanderPOI::attractivenessModifierPos);
}

float WanderPOI::POIAttractiveness() const
{
    // With a base of 100 and the default modifiers, the result lies between 90 and 120.
    return BaseAttractiveness() * (1 + Random::Range(attractivenessModifierNeg, attractivenessModifierPos));
}
