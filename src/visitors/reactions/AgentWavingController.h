#pragma once

#include "visitors/reactions/AgentLegController.h"
#include "visitors/reactions/AgentVomitController.h"
#include "visitors/reactions/RideExcitementParameter.h"

/// Has a seated visitor cheer now and then, the more wildly the more the seat moves, and tells the stomach and the
/// legs about the ride. The animator's "cheerType" holds a cheer for a tenth of a second, and is -1 otherwise.
class AgentWavingController : public ListedUpdate {
public:
    static void Describe(engine::Fields<AgentWavingController>& fields);
    engine::Status Validate() const override;

    void DoUpdate() override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void seatingChanged(bool seated);
    void resetPosition();
    void cheer(int type);
    engine::Routine findRide();
    engine::Routine decide(float excitement);

    /// By default the one beside it.
    engine::Ref<engine::Animator> animator;

    engine::Ref<AgentLegController> legController;
    engine::Ref<AgentVomitController> vomitController;
    /// Only while seated.
    engine::Ref<RideExcitementParameterController> rideController;
    engine::RoutineHandle search;
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation;
    bool decided = false;
};
