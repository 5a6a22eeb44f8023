#pragma once

#include "engine/behaviour/BehaviourRunner.h"
#include "ride/security/IRideStaff.h"
#include "visitors/staff/RestraintStaffLogic.h"

/// Base of a member of a ride's staff. The tree beside it works while its variable "staffEnabled" is true.
class AbstractRideStaff : public engine::Component, public IRideStaff {
public:
    static void Describe(engine::Fields<AbstractRideStaff>& fields);
    engine::Status Validate() const override;

    /// Both restart the tree.
    void StartStaff() override { restartTree(true); }
    void StopStaff() override;

    engine::BehaviourRunner& Tree() const { return *FindComponent<engine::BehaviourRunner>(); }
    engine::Vector3 InitialPosition() const { return initialPosition; }

protected:
    AbstractRideStaff() = default;

    void OnWake() override { initialPosition = GetTransform().Position(); }
    void OnStart() override { StartRoutine(startUp()); }

    virtual void onStopStaff() {}
    /// A frame after the start, when all of the ride is there.
    virtual void onStart() {}
    void setStaffEnabled(bool on);

private:
    engine::Routine startUp();
    void restartTree(bool enabled);
    void makeRideCheapToWalk();

    /// Stopping puts it back at once where it began.
    bool popToInitialPositionOnStop = false;

    engine::Vector3 initialPosition;
};

/// Goes from seat to seat: to collect chips while the ride stands open, and to close or open the restraints while a
/// securing automatic runs. It gives its tree the variable "arrivalDistance".
class RestraintStaff : public AbstractRideStaff {
public:
    static void Describe(engine::Fields<RestraintStaff>& fields);

    void StartStaff() override;

    /// Null when there is nothing to do.
    engine::Object* NextRestraintGOToHandle();
    void InteractWithRestraint(UsableRestraintProvider& provider);
    void GiveUpRestraint();
    /// False while it would be opening restraints that the ride forbids to open.
    bool MayWork() const;

protected:
    void onStart() override;
    void onStopStaff() override { GiveUpRestraint(); }

private:
    engine::Routine volunteerForChips();

    /// Metres from a seat.
    float arrivalDistance = 0.2f;
    bool canCollectChips = true;
    bool canPerformSecurityRelatedTasks = true;
    /// By default those on the ride's root.
    engine::Ref<RestraintHandlingInformation> handlingInformation;
    engine::Ref<rides::RideSecurityManager> rideSecurityManager;

    std::optional<RestraintStaffLogic> staffLogic;
};
