/*
 * Names the foundation's component classes to the registry that the caller passes in, in one
 * function made of plain calls to Add. It keeps no state of its own.
 */
#include "foundation/Register.h"

#include "engine/content/ClassRegistry.h"
#include "foundation/core/AssignInstantiatedCamToScript.h"
#include "foundation/core/EventBasedTrigger.h"
#include "foundation/core/FightLowMemory.h"
#include "foundation/core/InstancePool.h"
#include "foundation/core/LifetimeHelpers.h"
#include "foundation/core/Markers.h"
#include "foundation/core/PlacementHelpers.h"
#include "foundation/core/TimeFactorizing.h"
#include "foundation/core/TransformLookAtTransform.h"
#include "foundation/core/UpdateManager.h"
#include "foundation/debug/DebugPerformanceMobile.h"
#include "foundation/debug/DebugTogglesOverlay.h"
#include "foundation/debug/DrawSampleVecs.h"
#include "foundation/debug/FPSCounter.h"
#include "foundation/debug/TextBenchmarkDebug.h"
#include "foundation/input/KeyboardInputProcessor.h"
#include "foundation/localization/Localization.h"
#include "foundation/persistence/Savers.h"
#include "foundation/settings/KLT4SettingsBundle.h"
#include "foundation/settings/SettingFollowers.h"

// Each class is a template argument and must be declared by one of the headers above, so a new
// component needs both its include and its entry here. Abstract bases such as IObjectAddedToPool
// are not listed.
void RegisterFoundationClasses(engine::ClassRegistry& classes)
{
    // The pool is listed beside its factory, although the factory also adds one to its own object
    // in code.
    classes.Add<UpdateManager, InstancePool, InstancePoolFactory, TimeFactorizing, FightLowMemory>();
    classes
        .Add<FixedLocalPosition, ForceWorldUp, HoldForwardVectorRotation, ReparentOnStart, TransformLookAtTransform>();
    classes.Add<ForceOtherObjectToSameActiveState, DestroyObj, DestroyOnPlay, DestroyObjectIfNotInDev,
                DestroyObjectsRandom>();
    classes.Add<AssignInstantiatedCamToScript, EventBasedTrigger, TrackingInit, TriggerConsent, Scaler>();
    classes.Add<KeyboardInputProcessor, Localization>();
    // Written with their namespace, since nothing in this function opens it.
    classes.Add<VLM::Pelmo::BatchSaver, VLM::Pelmo::SaveAndCloseFileSystemOnDestroy>();
    classes.Add<KLT4SettingsBundleFactory, LoadSettingsAtStart>();
    classes.Add<SettingBasedCamera, SettingBasedLight, SettingBasedReflectionProbe>();
    // No build condition surrounds the debug components, so they are registered in every build
    // like the rest.
    classes.Add<FPSCounter, DebugTogglesOverlay, DebugPerformanceMobile, DrawSampleVecs, TextBenchmarkDebug>();
}
