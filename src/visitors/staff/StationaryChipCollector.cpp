/*
 * Looks for a chip in a fixed sphere at each physics step and triggers the animator when the first
 * hit is not yet on the list, which is emptied when the restraints open.
 */
#include "visitors/staff/StationaryChipCollector.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/physics/Casts.h"
#include "ride/registry/Ride.h"
#include "ride/security/RideSecurityManager.h"

using namespace engine;

void StationaryChipCollector::Describe(Fields<StationaryChipCollector>& fields)
{
    fields.Required("mask", &StationaryChipCollector::mask);
    fields.Optional("checkingSphereDistance", &StationaryChipCollector::checkingSphereDistance);
    fields.Optional("checkingSphereRadius", &StationaryChipCollector::checkingSphereRadius);
}

void StationaryChipCollector::OnStart()
{
    // Worked out once, so the sphere does not follow a later move. With both values at 0.5 it
    // reaches from the collector's own position to 1 m ahead.
    spherePosition = GetTransform().Position() + GetTransform().Forward() * checkingSphereDistance;
    if (auto* security = rides::Ride::RootOf(*this).FindComponent<rides::RideSecurityManager>())
        security->MechanismOpened.Subscribe(this, [this] { collectedChips.clear(); });
}

void StationaryChipCollector::OnPhysicsStep()
{
    Physics::OverlapSphere(spherePosition, checkingSphereRadius, checkResults, {mask, true});
    if (checkResults.empty() || Contains(collectedChips, checkResults.front().Get()))
        return;
    // Entries that have become null are dropped before the list grows.
    std::erase(collectedChips, nullptr);
    collectedChips.push_back(checkResults.front());
    if (auto* animator = FindComponent<Animator>())
        animator->SetTrigger("give");
}
