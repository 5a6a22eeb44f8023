#include "world/flow/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/flow/loading/LevelRequests.h"
#include "world/flow/loading/Loader.h"
#include "world/flow/loading/LoadingScreens.h"
#include "world/flow/rides/RideMetaObject.h"
#include "world/flow/rides/RideTicketData.h"
#include "world/flow/startup/GPlayExpansionDownloader.h"
#include "world/flow/startup/MoviePlayer.h"
#include "world/flow/startup/PlatformRemovals.h"
#include "world/flow/startup/SceneStarters.h"
#include "world/streaming/ChunkComponents.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

void RegisterFlowClasses(engine::ClassRegistry& classes)
{
    classes.Add<ChunkLoadStateNotifier, ProxyObjectLoader, LoadSubChunks, MZ8Tile, MZ8_TileLoader>();
    classes.Add<RideTicketData, RideTicketDataPackage, RideMetaObject, RideMetaObjectList>();
    classes.Add<FullLoader, SmallLoader, SmallLoaderIntermediate>();
    classes.Add<FullScreenLoadingAnimation, SmallLoadingAnimation, StreamingLoadScreenManager>();
    classes.Add<LevelLoadForButton, StartLoadingLevel, LoadBackgroundScene, LoadSecondRide, SecondRideBlacklist>();
    classes.Add<GPlayExpansionDownloader, MoviePlayer, IsolatedRideTestMode, VersionNumberDisplay>();
    classes.Add<DeactivateVirtualReality, PlatformDependantDestroy, RemoveObjectsOnPlatform, RemoveLOD0OnMobile>();
    classes.Add<KillObjectWhenSingleRideBuild>();
}
