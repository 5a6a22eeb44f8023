/*
 * Registers the classes of all effects by handing one registry to the function of each effects
 * folder in turn. A new folder needs both its include and its call here, or its classes stay out
 * of the registry.
 */
#include "effects/Register.h"

#include "effects/flames/Register.h"
#include "effects/fog/Register.h"
#include "effects/lasers/Register.h"
#include "effects/lightpanels/Register.h"
#include "effects/lights/Register.h"
#include "effects/movingheads/Register.h"
#include "effects/panels/Register.h"
#include "effects/runninglights/Register.h"
#include "effects/shows/Register.h"

void RegisterEffectClasses(engine::ClassRegistry& classes)
{
    RegisterLightClasses(classes);
    RegisterLightPanelClasses(classes);
    RegisterRunningLightClasses(classes);
    RegisterShowClasses(classes);
    RegisterFogClasses(classes);
    RegisterFlameClasses(classes);
    RegisterLaserClasses(classes);
    RegisterMovingHeadClasses(classes);
    RegisterEffectPanelClasses(classes);
}
