#include "effects/Register.h"

#include "effects/lights/RideLightsController.h"
#include "effects/runninglights/Register.h"
#include "engine/content/ClassRegistry.h"

void RegisterEffectClasses(engine::ClassRegistry& classes)
{
    classes.Add<RideLightsController, RideLightInformation>();
    RegisterRunningLightClasses(classes);
}
