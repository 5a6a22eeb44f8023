/*
 * Adds the classes of this folder to the registry that the caller passes in. Most are components;
 * a class left out of these lists compiles without complaint, but doesn't reach the registry
 * through this call.
 */
#include "world/environment/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/environment/AssignLODS.h"
#include "world/environment/Decor.h"
#include "world/environment/Flags.h"
#include "world/environment/MeshCombineManager.h"
#include "world/environment/ReflectionUpdates.h"
#include "world/environment/ReparentObjectToMeAndDestroyClonesOfMe.h"
#include "world/environment/SceneSwitches.h"

void RegisterEnvironmentClasses(engine::ClassRegistry& classes)
{
    classes.Add<ReflectionProbeUpdateController, BakeReflectionsWhenWeatherChanged, RideRuntimeBakingController>();
    classes.Add<RemoveReflectionProbesOnMobile, AssignLODS, RefreshLODsAfterClone, MeshCombineManager>();
    // VertexColors declares no Describe of its own, as it has no fields to fill.
    classes.Add<RotateABit, VertexColors, MaterialSubstituter, ResetLocalPositionConstantly>();
    // FlagMeshAnimationList is an asset, not a component, and is added in the same way.
    classes.Add<ExtendedFlagPoleFix, FlagWindReciever, FlagMeshAnimationList>();
    classes.Add<SetSkyboxGlobally, KeepMouseInWindow, RequiresMinimumShadowDistanceWhenActive>();
    classes.Add<ReparentObjectToMeAndDestroyClonesOfMe>();
}
