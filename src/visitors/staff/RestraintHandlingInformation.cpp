/*
 * Keeps one status per seat of the ride, shared by its staff, so that two members are not sent to
 * the same seat. NextRestraint claims a free seat, MarkHandled completes it, and Release gives up
 * the claim. Events of the security manager start it over: reset makes all seats rest, while a
 * turn to or from Standstill frees the completed ones at once. Those events arrive only after
 * SetSecurityManager.
 */
#include "visitors/staff/RestraintHandlingInformation.h"

#include "ride/registry/Ride.h"

#include <algorithm>

using namespace engine;
using rides::AutomaticStatus;

// Stamps the time even when the value stays the same, which is how reset also starts the rest of a
// seat that was not completed.
void SeatHandlingStatus::SetCompletedHandling(bool completed)
{
    completedHandling = completed;
    lastChangeTime = Time::Now();
}

void RestraintHandlingInformation::OnStart()
{
    for (UsableRestraintProvider* provider : rides::Ride::RootOf(*this).FindAllInChildren<UsableRestraintProvider>()) {
        restraintHandlingStatuses.push_back({provider, {}});
        hasStaffOnlyProviders = hasStaffOnlyProviders || provider->justStaffInteractible;
    }
}

void RestraintHandlingInformation::SetSecurityManager(rides::RideSecurityManager& manager)
{
    // Several staff members may pass the same manager; without this return each call would
    // subscribe once more.
    if (std::exchange(securityManager, manager) == &manager)
        return;
    manager.MechanismOpened.Subscribe(this, &RestraintHandlingInformation::reset);
    manager.AutomaticStatusChanged.Subscribe(this, &RestraintHandlingInformation::automaticChanged);
}

void RestraintHandlingInformation::reset()
{
    for (auto& [provider, status] : restraintHandlingStatuses) {
        status.HandlingInProgress = false;
        status.SetCompletedHandling(false);
    }
}

void RestraintHandlingInformation::automaticChanged(AutomaticStatus automatic)
{
    const bool opening = automatic == AutomaticStatus::Standstill;
    // The direction is stored before the return below, so Off after Standstill leaves it at not
    // opening.
    const bool turnedRound = std::exchange(wasOpening, opening) != opening;
    if (automatic == AutomaticStatus::Off)
        return reset();
    // A seat that was seen to on the way to closing has yet to be opened, and the other way round.
    for (auto& [provider, status] : restraintHandlingStatuses) {
        // A fresh status also drops the claim and the time stamp, so the seat needs no rest before
        // it is handed out.
        if (turnedRound && status.CompletedHandling())
            status = {};
    }
}

SeatHandlingStatus* RestraintHandlingInformation::statusOf(const UsableRestraintProvider& provider)
{
    const auto found = std::ranges::find_if(restraintHandlingStatuses,
                                            [&](const Entry& entry) { return entry.provider == &provider; });
    return found == restraintHandlingStatuses.end() ? nullptr : &found->status;
}

UsableRestraintProvider*
RestraintHandlingInformation::NextRestraint(Vector3 requester,
                                            FunctionRef<bool(const UsableRestraintProvider&)> isValid)
{
    constexpr double RestSeconds = 5;
    UsableRestraintProvider* nearest = nullptr;
    float shortest = Infinity;
    for (const auto& [provider, status] : restraintHandlingStatuses) {
        // A reset at 100 s keeps a seat back up to and including 105 s. isValid comes last, so it
        // is not asked about seats that are ruled out before it.
        if (!provider || status.CompletedHandling() || status.HandlingInProgress ||
            Time::Now() - status.LastChangeTime() <= RestSeconds || !isValid(*provider))
            continue;
        if (const float distance = Distance(requester, provider->RestraintPosition()); distance < shortest) {
            shortest = distance;
            nearest = provider;
        }
    }
    // Claimed before returning, so a second request, even in the same frame, gets another seat or
    // null.
    if (nearest)
        statusOf(*nearest)->HandlingInProgress = true;
    return nearest;
}

void RestraintHandlingInformation::MarkHandled(const UsableRestraintProvider& provider)
{
    if (SeatHandlingStatus* status = statusOf(provider))
        status->SetCompletedHandling(true);
}

bool RestraintHandlingInformation::IsCompleted(const UsableRestraintProvider& provider)
{
    const SeatHandlingStatus* status = statusOf(provider);
    return status && status->CompletedHandling();
}

void RestraintHandlingInformation::Release(const UsableRestraintProvider& provider)
{
    if (SeatHandlingStatus* status = statusOf(provider))
        status->HandlingInProgress = false;
}
