/*
 * Adds the classes of the flow folder to the registry it is given, in groups that roughly follow
 * the headers they come from. It makes no component itself and keeps no state; all it passes on is
 * the types. A new class needs its header above and its name in one of the lists below.
 */
#include "flow/Register.h"

#include "engine/content/ClassRegistry.h"
#include "flow/economy/Balance.h"
#include "flow/economy/RidePointsGeneration.h"
#include "flow/ingame/FairgroundMap.h"
#include "flow/ingame/KLT4_InGameMenu.h"
#include "flow/ingame/PauseMenu.h"
#include "flow/ingame/RideButtons.h"
#include "flow/ingame/RideTeleporter.h"
#include "flow/loading/LevelRequests.h"
#include "flow/loading/Loader.h"
#include "flow/loading/LoadingScreens.h"
#include "flow/menu/InfoPanel.h"
#include "flow/menu/MenuCameraPanController.h"
#include "flow/menu/MenuSwitcher.h"
#include "flow/menu/RideCards.h"
#include "flow/rides/ActiveRideActionArea.h"
#include "flow/rides/RideMetaObject.h"
#include "flow/rides/RideTicketData.h"
#include "flow/startup/GPlayExpansionDownloader.h"
#include "flow/startup/MoviePlayer.h"
#include "flow/startup/PlatformRemovals.h"
#include "flow/startup/SceneStarters.h"
#include "flow/vr/MZ8_VRModeManager.h"

void RegisterFlowClasses(engine::ClassRegistry& classes)
{
    // The classes are template arguments, so a misspelt name or a lacking header stops the build.
    // A class that is left out causes no error here.
    classes.Add<RideTicketData, RideTicketDataPackage, RideMetaObject, RideMetaObjectList, ActiveRideActionArea>();
    // AbstractBalance is not listed: it has pure virtual functions, so no object of that type can
    // exist.
    classes.Add<PointsBalance, PointBalanceText, RidePointsGeneration>();
    classes.Add<FullLoader, SmallLoader, SmallLoaderIntermediate>();
    classes.Add<FullScreenLoadingAnimation, SmallLoadingAnimation, StreamingLoadScreenManager>();
    classes.Add<LevelLoadForButton, StartLoadingLevel, LoadBackgroundScene, LoadSecondRide, SecondRideBlacklist>();
    classes.Add<GPlayExpansionDownloader, MoviePlayer, IsolatedRideTestMode, VersionNumberDisplay>();
    classes.Add<DeactivateVirtualReality, PlatformDependantDestroy, RemoveObjectsOnPlatform, RemoveLOD0OnMobile>();
    classes.Add<KillObjectWhenSingleRideBuild>();
    classes.Add<RideTicketRepresentation, TicketMenuConstructor, RideCard, RideCardGenerator>();
    classes.Add<InfoPanel, ImageSlideshow, MenuSwitcher, MenuStartVRRide, MenuCameraPanController>();
    // PlayerMapLocation looks up a loaded LevelToMapLocation as it starts, and places no arrow
    // without one.
    classes.Add<KLT4_InGameMenu, PauseMenu, LevelToMapLocation, PlayerMapLocation>();
    classes.Add<RideOverviewGenerator, RideButtonGenerator, RideButtonBaker>();
    classes.Add<RideTeleporter, SaveAndApplyLastPlayerPosition, MZ8_VRModeManager, VRCam>();
}
