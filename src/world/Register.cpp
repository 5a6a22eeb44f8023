#include "world/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/cameras/Register.h"
#include "world/daytime/ActivateNightEmissionMaps.h"
#include "world/daytime/AutoLightActivationAtNight.h"
#include "world/daytime/CameraTimeOfDayAdjusters.h"
#include "world/daytime/Fireworks.h"
#include "world/daytime/SimpleTimeOfDay.h"
#include "world/daytime/Sunlight.h"
#include "world/environment/Register.h"
#include "world/flow/Register.h"
#include "world/player/DeactivateObjectWhenRideIsLoaded.h"
#include "world/player/MZ8FirstPersonController.h"
#include "world/player/MZ8Player.h"
#include "world/player/NavMeshPlayerMovement.h"
#include "world/screen/MainCameraReference.h"
#include "world/screen/ScreenManager.h"

void RegisterWorldClasses(engine::ClassRegistry& classes)
{
    classes.Add<ScreenManager, MainCameraReference>();
    classes.Add<SimpleTimeOfDay, Sunlight, CameraBloomTimeOfDayAdjuster, CameraVolumetricTimeOfDayAdjuster>();
    classes.Add<AutoLightActivationAtNight, ActivateNightEmissionMaps, FireworksSpawner, FireworkController>();
    classes.Add<MZ8Player, NavMeshPlayerMovement, MZ8FirstPersonController, DeactivateObjectWhenRideIsLoaded>();
    RegisterCameraClasses(classes);
    RegisterEnvironmentClasses(classes);
    RegisterFlowClasses(classes);
}
