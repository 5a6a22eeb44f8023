#include "effects/Register.h"

#include "effects/lights/RideLightsController.h"
#include "engine/content/ClassRegistry.h"

void RegisterEffectClasses(engine::ClassRegistry& classes)
{
    classes.Add<RideLightsController, RideLightInformation>();
}
