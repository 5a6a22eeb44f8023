/*
 * Adds the classes that carry the player through the program to a registry: ride data, loading,
 * startup, menus, in-game screens and virtual reality. The calls are grouped roughly by these
 * subjects, and the function keeps no state of its own.
 */
#include "world/flow/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/flow/ingame/FairgroundMap.h"
#include "world/flow/ingame/KLT4_InGameMenu.h"
#include "world/flow/ingame/PauseMenu.h"
#include "world/flow/ingame/RideButtons.h"
#include "world/flow/ingame/RideTeleporter.h"
#include "world/flow/loading/LevelRequests.h"
#include "world/flow/loading/Loader.h"
#include "world/flow/loading/LoadingScreens.h"
#include "world/flow/menu/InfoPanel.h"
#include "world/flow/menu/MenuCameraPanController.h"
#include "world/flow/menu/MenuSwitcher.h"
#include "world/flow/menu/RideCards.h"
#include "world/flow/rides/ActiveRideActionArea.h"
#include "world/flow/rides/RideMetaObject.h"
#include "world/flow/rides/RideTicketData.h"
#include "world/flow/startup/GPlayExpansionDownloader.h"
#include "world/flow/startup/MoviePlayer.h"
#include "world/flow/startup/PlatformRemovals.h"
#include "world/flow/startup/SceneStarters.h"
#include "world/flow/vr/MZ8_VRModeManager.h"

void RegisterFlowClasses(engine::ClassRegistry& classes)
{
    // The classes are template arguments, so a renamed or removed one stops the build here instead
    // of dropping out unnoticed. A new class gives no such warning: it has to be added to a list
    // by hand, with its header among the includes.
    classes.Add<RideTicketData, RideTicketDataPackage, RideMetaObject, RideMetaObjectList, ActiveRideActionArea>();
    classes.Add<FullLoader, SmallLoader, SmallLoaderIntermediate>();
    classes.Add<FullScreenLoadingAnimation, SmallLoadingAnimation, StreamingLoadScreenManager>();
    classes.Add<LevelLoadForButton, StartLoadingLevel, LoadBackgroundScene, LoadSecondRide, SecondRideBlacklist>();
    classes.Add<GPlayExpansionDownloader, MoviePlayer, IsolatedRideTestMode, VersionNumberDisplay>();
    classes.Add<DeactivateVirtualReality, PlatformDependantDestroy, RemoveObjectsOnPlatform, RemoveLOD0OnMobile>();
    // `Add` takes as many classes as it is given: one here, three to five in the other calls.
    classes.Add<KillObjectWhenSingleRideBuild>();
    classes.Add<RideTicketRepresentation, TicketMenuConstructor, RideCard, RideCardGenerator>();
    classes.Add<InfoPanel, ImageSlideshow, MenuSwitcher, MenuStartVRRide, MenuCameraPanController>();
    classes.Add<KLT4_InGameMenu, PauseMenu, LevelToMapLocation, PlayerMapLocation>();
    classes.Add<RideOverviewGenerator, RideButtonGenerator, RideButtonBaker>();
    // VRCam has no include under its own name; it comes in with another class's header, so that
    // include must stay even if the other class leaves the list.
    classes.Add<RideTeleporter, SaveAndApplyLastPlayerPosition, MZ8_VRModeManager, VRCam>();
}
