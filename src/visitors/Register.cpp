/*
 * Enters the visitors' classes into the engine's class registry, in one function that does nothing
 * else. The classes are passed as template arguments, grouped by subject, so a new one needs both
 * its header among the includes and its name in a list. The using directive in the function lets
 * the lists name classes from several namespaces without qualifying them.
 */
#include "visitors/Register.h"

#include "engine/content/ClassRegistry.h"
#include "visitors/debug/TestSeekers.h"
#include "visitors/locomotion/AgentSettings.h"
#include "visitors/locomotion/Locomotion.h"
#include "visitors/looks/RandomLooks.h"
#include "visitors/looks/WhatDaHorse.h"
#include "visitors/poi/RandomNearbyPOI.h"
#include "visitors/poi/RidePoints.h"
#include "visitors/queues/AgentQueue.h"
#include "visitors/reactions/AgentWavingController.h"
#include "visitors/seats/CameraSeatHider.h"
#include "visitors/seats/CharacterAnimationInformation.h"
#include "visitors/seats/RideBasedAIParameters.h"
#include "visitors/seats/RideSeatingsRegister.h"
#include "visitors/shops/Shop.h"
#include "visitors/spawning/HumanCounter.h"
#include "visitors/spawning/Pooling.h"
#include "visitors/spawning/PrefillTileOnLoad.h"
#include "visitors/spawning/TellVisitorsToLeave.h"
#include "visitors/staff/RideStaff.h"
#include "visitors/staff/SeatValidators.h"
#include "visitors/staff/StationaryChipCollector.h"
#include "visitors/tasks/AnimatorTasks.h"
#include "visitors/tasks/MovementTasks.h"
#include "visitors/tasks/PoiTasks.h"
#include "visitors/tasks/QueueTasks.h"
#include "visitors/tasks/RideTasks.h"
#include "visitors/tasks/SeatTasks.h"
#include "visitors/tasks/ShopTasks.h"
#include "visitors/tasks/StaffTasks.h"

// A class name found in two of the namespaces that `visitors` draws together would be ambiguous
// here and would have to be qualified.
void RegisterVisitorClasses(engine::ClassRegistry& classes)
{
    using namespace visitors;

    classes.Add<Spawner, SpawningPoint, SpawningPointRegister, HumanSpawningSystem, HumansSpawnRateController,
                HumanCounter, PrefillTileOnLoad, TellVisitorsToLeave, PoolHumansAboveDistance,
                DeactivateUnpracticableSpawnPoints, PoolWhenNotOnNavMesh>();
    // A class needs no Describe of its own to be listed: AgentAreaCostManager,
    // RandomAvoidanceParameters and PathfindingIterationSetting declare none.
    classes.Add<LocomotionSimpleAgent, HumanNavAgentAnimation, AgentAreaCostManager, RandomAvoidanceParameters,
                PathfindingIterationSetting>();
    classes.Add<RideExcitementParameter, RideExcitementParameterController, AgentWavingController, AgentVomitController,
                AgentLegController>();
    classes.Add<ChooseRandomMaterialForRenderer, SpawnRandomObject, WhatDaHorse>();
    // The test components are registered without a condition, like the rest. Their base
    // AbstractAISeeker is left out: it has pure virtual methods, so no object of it can exist.
    classes.Add<HumansPerformanceTestSpawner, NavMeshPathSeeker, ChangeNavMeshTest, PathDebug>();
    classes.Add<POIRegister, ShopPOI, BoothPOI, ConsumptionPOI, TrashBinPOI, WanderPOI, RideInteractionPOI,
                RandomConsumptionPOI, RandomTrashPOI, RideWaitingPoint, RideShopFactorModifier, HeightRestriction,
                ActiveUserRideBooster>();
    classes.Add<ProductDefinition, ShopProductDefinitions, ShopVendorManager>();
    classes.Add<AgentQueue, RideSeat, RideSeatingsRegister, RideBasedAIParameters, CharacterAnimationInformation>();
    classes.Add<CameraSeatHider>();
    classes.Add<RestraintStaff, UsableRestraintProvider, UsableRestraintProviderGroup, RestraintHandlingInformation,
                SeatValidatorComposite, OnlyRestraintsInColliderAreUsable, StationaryChipCollector>();

    // From here on the names read as single steps or checks, such as Seek or IsQueued, rather than
    // as lasting parts of a scene.
    classes.Add<FindPOI, SetNextPOI, SuggestActiveRide, InteractionTypeReceiver, InteractionTypeResponsible,
                POIRequiresPresence, CheckPOIConditions, IsSpawningPoint, FindRide, ReturnToHumanPool>();
    classes.Add<Seek, StepTo, ResetPath, ReturnTrueWithinDistance, PullTowardsAgentDestination, LookInDirecton,
                NavMeshRaycast, FindNearestAvailablePoint, SetActiveStateOfNavMeshAgent, SetNavMeshCosts,
                FlushNavMeshCosts, SetTrigger, ResetTrigger>();
    classes.Add<Enqueue, Dequeue, IsQueued, FindShopVendorAgent, OrderFromVendor, ProduceRandomProduct,
                PlaceProductInHand, DropProduct>();
    classes.Add<FindRideWaitQueue, ChooseRandomWaitPoint, PullRideSpecificAIParameters, AreSeatsFree,
                IsRideSeatingAvailable, AreRestraintsClosed, IsRideUnseatingAvailable, FindAndOccupySeat,
                PerformSeating, MarkSeatAsFree, FreeUpSeat, CloseMyRestraints, OpenMyRestraints>();
    classes.Add<NextRestraintToHandle, StaffRestraintInteraction, GiveUpRestraint, StaffMayWork, FindStaffPost>();
}
