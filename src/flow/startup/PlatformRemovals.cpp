/*
 * Holds components that strip a scene according to the device it runs on. Two of them decide as
 * they wake, from a fixed requirement or from one flag for each system, while RemoveLOD0OnMobile
 * works on waking only if onWake is set, and otherwise when work is called.
 */
#include "flow/startup/PlatformRemovals.h"

#include "engine/platform/Platform.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"

using namespace engine;

void PlatformDependantDestroy::Describe(Fields<PlatformDependantDestroy>& fields)
{
    fields.Optional("destroyRequirement", &PlatformDependantDestroy::destroyRequirement);
}

void PlatformDependantDestroy::OnWake()
{
    if (applies())
        Destroy(GetObject());
}

bool PlatformDependantDestroy::applies() const
{
    const bool mobile = Use<Platform>().IsMobile();
    const bool console = Use<Platform>().GetSystem() == OperatingSystem::Console;
    switch (destroyRequirement) {
    case DestroyRequirement::None: break;
    case DestroyRequirement::Mobile: return mobile;
    // Standalone is whatever is neither mobile nor console. A console therefore satisfies
    // AnythingButMobile and AnythingButStandalone, but not Standalone.
    case DestroyRequirement::Standalone: return !mobile && !console;
    case DestroyRequirement::Switch: return console;
    case DestroyRequirement::AnythingButMobile: return !mobile;
    case DestroyRequirement::AnythingButStandalone: return mobile || console;
    case DestroyRequirement::AnythingButSwitch: return !console;
    }
    return false;
}

void RemoveObjectsOnPlatform::Describe(Fields<RemoveObjectsOnPlatform>& fields)
{
    fields.Optional("objToDelete", &RemoveObjectsOnPlatform::objToDelete);
    fields.Optional("destroyMyObject", &RemoveObjectsOnPlatform::destroyMyObject);
    fields.Optional("destroyOnBuildTime", &RemoveObjectsOnPlatform::destroyOnBuildTime);
    fields.Optional("onAndroid", &RemoveObjectsOnPlatform::onAndroid);
    fields.Optional("onIos", &RemoveObjectsOnPlatform::onIos);
    fields.Optional("onLinux", &RemoveObjectsOnPlatform::onLinux);
    fields.Optional("onMac", &RemoveObjectsOnPlatform::onMac);
    fields.Optional("onWindows", &RemoveObjectsOnPlatform::onWindows);
}

bool RemoveObjectsOnPlatform::shouldDestroy() const
{
    switch (Use<Platform>().GetSystem()) {
    case OperatingSystem::Android: return onAndroid;
    case OperatingSystem::Ios: return onIos;
    case OperatingSystem::Linux: return onLinux;
    case OperatingSystem::Mac: return onMac;
    case OperatingSystem::Windows: return onWindows;
    // No flag exists for consoles, so the listed objects stay there.
    case OperatingSystem::Console: break;
    }
    return false;
}

void RemoveObjectsOnPlatform::PerformDestroyIfCorrectPlatform(bool immediate)
{
    // Waking passes false for the deferred Destroy; true picks DestroyNow for a caller that needs
    // the objects gone on return.
    const auto destroy = [immediate](SceneItem* item) { immediate ? DestroyNow(item) : Destroy(item); };
    if (shouldDestroy())
        for (const Ref<Object>& object : objToDelete)
            destroy(object);
    // This stands outside the platform check: with destroyMyObject set, the whole object goes on
    // every system, even where the list is spared.
    if (destroyMyObject)
        destroy(&GetObject());
    else
        destroy(this);
}

void RemoveObjectsOnPlatform::OnWake()
{
    if (!destroyOnBuildTime)
        PerformDestroyIfCorrectPlatform(false);
}

void RemoveLOD0OnMobile::Describe(Fields<RemoveLOD0OnMobile>& fields)
{
    fields.Optional("onWake", &RemoveLOD0OnMobile::onWake);
}

void RemoveLOD0OnMobile::work()
{
    // Elsewhere the component itself stays as well, since the removal at the end is not reached.
    if (!isMobilePlatform())
        return;
    // Dropping the first of at least three levels leaves two or more to switch between: levels 0,
    // 1, 2 become 1, 2. A shorter group keeps its levels.
    if (auto* group = FindComponent<LodGroup>(); group && group->Levels().size() >= 3)
        group->SetLevels({group->Levels().begin() + 1, group->Levels().end()});
    // The list is gathered before anything is destroyed, and destroying one object at once can
    // take renderers below it along, so each reference is tested before use. The name may contain
    // LOD0 anywhere, in capitals.
    for (const Ref<Renderer>& renderer : FindAllInChildren<Renderer>(Include::Inactive))
        if (renderer && renderer->Name().find("LOD0") != std::string::npos)
            DestroyNow(renderer->GetObject());
    DestroyNow(this);
}

void RemoveLOD0OnMobile::OnWake()
{
    if (onWake)
        work();
}

bool RemoveLOD0OnMobile::isMobilePlatform()
{
    return Use<Platform>().IsMobile();
}
