/*
 * Makes the light components and assets known to the class registry under their C++ types.
 */
#include "effects/lights/Register.h"

#include "effects/lights/AutoLightActivationAtNight.h"
#include "effects/lights/CageLights.h"
#include "effects/lights/LightController.h"
#include "effects/lights/RideMaterialBasedSpotlight.h"
#include "effects/lights/RideSpotlightsStrobo.h"
#include "engine/content/ClassRegistry.h"

void RegisterLightClasses(engine::ClassRegistry& classes)
{
    classes.Add<RideLightsController, RideLightInformation, RideSpotlightsLightChange, RideSpotlightsStrobo>();
    classes.Add<LightColorList, MultiColorPresetList>();
    // RideSpotlightGoupFloodlightMaterials is left out: it has no Describe of its own, and
    // CreateRideFloodlightMaterialsAccordingToSpotlights adds it in code.
    classes.Add<CreateRideFloodlightMaterialsAccordingToSpotlights, RideSingleCageLightController,
                RideSingleCageLightHinter, RideMaterialBasedSpotlight, LightController>();
    classes.Add<AutoLightActivationAtNight>();
}
