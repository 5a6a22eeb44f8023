#pragma once

#include "visitors/staff/RestraintHandlingInformation.h"

class ISeatValidator;

/// Which seat one staff member goes to next, and what it does there.
class RestraintStaffLogic {
public:
    RestraintStaffLogic(bool canPerformSecurityRelatedTasks, bool canCollectChips,
                        rides::RideSecurityManager& securityManager, RestraintHandlingInformation& information,
                        engine::Transform& transform, ISeatValidator* validator = nullptr);

    /// The ride stands open, and no automatic runs.
    bool CurrentlyJustChipCollection() const;
    bool IsValidSeatInCurrentStatus(const UsableRestraintProvider& provider) const;

    /// Null when there is nothing to do. It gives up the one before.
    engine::Object* NextRestraintGOToHandle();
    void InteractWithRestraint(UsableRestraintProvider& provider);
    /// Leaves the seat that it was heading for to whoever asks next.
    void GiveUpRestraint();

private:
    bool closeMode() const { return rideSecurityManager->AutomaticStatus() == rides::AutomaticStatus::Ride; }
    bool openMode() const { return rideSecurityManager->AutomaticStatus() == rides::AutomaticStatus::Standstill; }

    bool canPerformSecurityRelatedTasks;
    bool canCollectChips;
    engine::Ref<rides::RideSecurityManager> rideSecurityManager;
    engine::Ref<RestraintHandlingInformation> restraintHandlingInformation;
    engine::Ref<engine::Transform> myTransform;
    engine::Ref<ISeatValidator> seatValidator;
    engine::Ref<UsableRestraintProvider> headingFor;
};
