/*
 * Keeps a pole's visibility in step with its flags, by a routine that ExtendedFlagPoleFix starts
 * when enabled and kills when disabled. The two calls are tied by the tag alone, so both must get
 * it from routineTag(). The other two classes just describe their fields here.
 */
#include "world/environment/Flags.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>

using namespace engine;

void ExtendedFlagPoleFix::Describe(Fields<ExtendedFlagPoleFix>& fields)
{
    fields.Required("flagObjs", &ExtendedFlagPoleFix::flagObjs);
}

void ExtendedFlagPoleFix::OnEnable()
{
    Use<Scheduler>().Run(this, followFlags(), routineTag());
}

void ExtendedFlagPoleFix::OnDisable()
{
    Use<Scheduler>().Kill(routineTag());
}

std::string ExtendedFlagPoleFix::routineTag() const
{
    // The instance id keeps poles apart: with a common tag, disabling one would stop the routines
    // of the others.
    return "flag_pole_fix" + std::to_string(InstanceId());
}

Routine ExtendedFlagPoleFix::followFlags()
{
    while (true) {
        co_await SlowTick();
        // Looked for again on later ticks while there is none, so a pole may be added after this
        // is enabled.
        if (!firstChild && GetTransform().ChildCount() > 0)
            firstChild = GetTransform().Child(0).GetObject();
        // With an empty list, any_of is false and the pole is hidden.
        if (firstChild)
            firstChild->SetActive(
                std::ranges::any_of(flagObjs, [](Object* flag) { return flag && flag->IsActiveSelf(); }));
    }
}

void FlagMeshAnimationList::Describe(Fields<FlagMeshAnimationList>& fields)
{
    fields.Items("FBXAnimations", &FlagMeshAnimationList::FBXAnimations);
}

void FlagWindReciever::Describe(Fields<FlagWindReciever>& fields)
{
    fields.Optional("highestWindStrength", &FlagWindReciever::highestWindStrength);
    fields.Optional("animationList", &FlagWindReciever::animationList);
}
