/*
 * Picks a seat for one staff member and acts on it, as the state of the ride's security manager
 * demands. NextRestraintGOToHandle claims a seat in the shared record, with
 * IsValidSeatInCurrentStatus as the filter; InteractWithRestraint then records it as handled and
 * works the restraint or its whole group. The claim lasts until the next request or
 * GiveUpRestraint.
 */
#include "visitors/staff/RestraintStaffLogic.h"

#include "engine/core/Living.h"
#include "visitors/seats/RideSeat.h"
#include "visitors/staff/SeatValidators.h"

#include <algorithm>

using namespace engine;

RestraintStaffLogic::RestraintStaffLogic(bool canPerformSecurityRelatedTasks, bool canCollectChips,
                                         rides::RideSecurityManager& securityManager,
                                         RestraintHandlingInformation& information, Transform& transform,
                                         ISeatValidator* validator)
    : canPerformSecurityRelatedTasks(canPerformSecurityRelatedTasks), canCollectChips(canCollectChips),
      rideSecurityManager(securityManager), restraintHandlingInformation(information), myTransform(transform),
      seatValidator(validator)
{
}

bool RestraintStaffLogic::CurrentlyJustChipCollection() const
{
    return canCollectChips && rideSecurityManager->RideIsSecureForSeating();
}

bool RestraintStaffLogic::IsValidSeatInCurrentStatus(const UsableRestraintProvider& provider) const
{
    if (seatValidator && !seatValidator->IsValid(provider))
        return false;
    const bool seated = provider.MyDirectSeat() && provider.MyDirectSeat()->FinallySeated();
    // Chip collection comes before the security checks, so a member without security tasks can
    // still do it.
    if (CurrentlyJustChipCollection())
        return seated && provider.requiredToFinish;
    if (!canPerformSecurityRelatedTasks ||
        (restraintHandlingInformation->HasStaffOnlyProviders() && !provider.justStaffInteractible))
        return false;
    // While closing, a restraint that is already closed still counts if someone sits there and
    // this member collects chips.
    return closeMode() ? provider.IsRestraintOpened() || (seated && canCollectChips) : provider.IsRestraintClosed();
}

Object* RestraintStaffLogic::NextRestraintGOToHandle()
{
    // Released first, so the same seat can be chosen again if it is still the nearest valid one.
    GiveUpRestraint();
    headingFor = restraintHandlingInformation->NextRestraint(
        myTransform->Position(),
        [this](const UsableRestraintProvider& provider) { return IsValidSeatInCurrentStatus(provider); });
    return headingFor ? &headingFor->GetObject() : nullptr;
}

void RestraintStaffLogic::GiveUpRestraint()
{
    if (const UsableRestraintProvider* provider = std::exchange(headingFor, nullptr))
        restraintHandlingInformation->Release(*provider);
}

void RestraintStaffLogic::InteractWithRestraint(UsableRestraintProvider& provider)
{
    RestraintHandlingInformation& record = *restraintHandlingInformation;
    // Marked before the group is looked at: with four seats, the fourth one handled must itself
    // count as completed for the group to close.
    record.MarkHandled(provider);
    if (!canPerformSecurityRelatedTasks)
        return;

    auto* group = provider.FindInParents<UsableRestraintProviderGroup>();
    if (CurrentlyJustChipCollection()) {
        const auto isCompleted = [&](const UsableRestraintProvider& member) { return record.IsCompleted(member); };
        if (group && std::ranges::all_of(Living(group->RestraintProviders()), isCompleted))
            group->Close();
    } else if (closeMode() && group) {
        // One visit closes the group, so its other seats are recorded too and nobody is sent to
        // them.
        for (const UsableRestraintProvider& member : Living(group->RestraintProviders()))
            record.MarkHandled(member);
        group->Close();
    } else if (closeMode()) {
        provider.CloseRestraint();
    } else if (openMode()) {
        provider.OpenRestraint();
    }
}
