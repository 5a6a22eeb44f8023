/*
 * Lights a lamp by setting its material's emission gain to 1 or 0.
 */
#include "effects/lights/RideMaterialBasedSpotlight.h"

#include "effects/CachedShaderIds.h"
#include "foundation/core/MaterialExlusifier.h"

using namespace engine;

void RideMaterialBasedSpotlight::Describe(Fields<RideMaterialBasedSpotlight>& fields)
{
    fields.Inherit<AbstractPart>();
    fields.Required("materialOnRide", &RideMaterialBasedSpotlight::materialOnRide);
    fields.Optional("searchArea", &RideMaterialBasedSpotlight::searchArea);
    fields.Operation("SetOn", &RideMaterialBasedSpotlight::SetOn);
}

void RideMaterialBasedSpotlight::SetOn(bool on)
{
    materialOnRide->SetFloat(CachedShaderIds::EmissionGain, on ? 1 : 0);
}

void RideMaterialBasedSpotlight::OnStart()
{
    // The result replaces the material from the content, so SetOn changes this lamp's copy only
    // after this line; an earlier call would write to the original.
    materialOnRide =
        MaterialExlusifier::ExlusiveInstanceInChildren(materialOnRide, searchArea ? *searchArea : GetObject());
}
