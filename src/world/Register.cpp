/*
 * Makes the world's classes known to the class registry. Those for screen, time of day, player and
 * streaming are listed directly, and the same registry is then handed to the camera and
 * environment functions, which add their own.
 */
#include "world/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/cameras/Register.h"
#include "world/daytime/ActivateNightEmissionMaps.h"
#include "world/daytime/CameraTimeOfDayAdjusters.h"
#include "world/daytime/Fireworks.h"
#include "world/daytime/SimpleTimeOfDay.h"
#include "world/daytime/Sunlight.h"
#include "world/environment/Register.h"
#include "world/player/DeactivateObjectWhenRideIsLoaded.h"
#include "world/player/MZ8FirstPersonController.h"
#include "world/player/MZ8Player.h"
#include "world/player/NavMeshPlayerMovement.h"
#include "world/screen/MainCameraReference.h"
#include "world/screen/MouseController.h"
#include "world/screen/ScreenManager.h"
#include "world/streaming/ChunkComponents.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

void RegisterWorldClasses(engine::ClassRegistry& classes)
{
    // Each class is named as a template argument, so a new one needs its header included above as
    // well as its place in a list.
    classes.Add<ScreenManager, MainCameraReference, MouseController>();
    classes.Add<SimpleTimeOfDay, Sunlight, CameraBloomTimeOfDayAdjuster, CameraVolumetricTimeOfDayAdjuster>();
    classes.Add<ActivateNightEmissionMaps, FireworksSpawner, FireworkController>();
    classes.Add<MZ8Player, NavMeshPlayerMovement, MZ8FirstPersonController, DeactivateObjectWhenRideIsLoaded>();
    classes.Add<ChunkLoadStateNotifier, ProxyObjectLoader, LoadSubChunks, MZ8Tile, MZ8_TileLoader>();
    // Classes from these two folders are left to their own functions and do not belong in the
    // lists above.
    RegisterCameraClasses(classes);
    RegisterEnvironmentClasses(classes);
}
