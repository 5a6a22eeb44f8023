/*
 * Closes every restraint of the group but opens just those whose position lies in a boarding area.
 * The list of usable restraints is rebuilt on the first request in a frame and shared by later
 * ones. Events still come from the base group, which asks the overrides of IsOpened here.
 */
#include "ride/restraints/MultipleIndependentRestraintsController.h"

#include "engine/core/Living.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace VLM::Simulations::KLT::RideControl::Restraints {

using engine::Living;

void MultipleIndependentRestraintsController::Describe(engine::Fields<MultipleIndependentRestraintsController>& fields)
{
    using Self = MultipleIndependentRestraintsController;
    fields.Optional("areasWhereRestraintsCanBeUsed", &Self::areasWhereRestraintsCanBeUsed);
    fields.Optional("singleRestraintsControllers", &Self::members);
}

void MultipleIndependentRestraintsController::OnStart()
{
    RestraintGroup::OnStart();
    StartRoutine(openOnlyTheUsable());
}

engine::Routine MultipleIndependentRestraintsController::openOnlyTheUsable()
{
    // Tween restraints open themselves in their own OnStart, so the closing waits until that has
    // happened. The reopening follows 0.5 seconds after the start.
    co_await engine::Seconds(0.1f);
    Close();
    co_await engine::Seconds(0.4f);
    Open();
}

const RestraintControllers& MultipleIndependentRestraintsController::getCurrentRestraintsThatCanBeUsed()
{
    // Restraints that move later in the same frame are not looked at again until the next one.
    if (cacheFrameCount == engine::Time::Frame())
        return cachedCurrentRestraints;

    cacheFrameCount = engine::Time::Frame();
    cachedCurrentRestraints.clear();
    for (const engine::BoxCollider& area : Living(areasWhereRestraintsCanBeUsed)) {
        const engine::Bounds bounds = area.WorldBounds();
        for (AbstractRestraintController& restraint : Living(members)) {
            // Tests the restraint's own position, not its extent.
            if (bounds.Contains(restraint.GetTransform().Position()))
                cachedCurrentRestraints.push_back(restraint);
        }
    }
    return cachedCurrentRestraints;
}

void MultipleIndependentRestraintsController::Open()
{
    for (AbstractRestraintController& restraint : Living(getCurrentRestraintsThatCanBeUsed()))
        restraint.Open();
}

bool MultipleIndependentRestraintsController::IsOpened() const
{
    // With no living members this is false, whereas the base's all_of would give true.
    return std::ranges::any_of(Living(members), &AbstractRestraintController::IsOpened);
}

bool MultipleIndependentRestraintsController::IsOpening() const
{
    return std::ranges::all_of(Living(members), [](auto& member) { return member.IsOpening() || member.IsOpened(); });
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
