#pragma once

#include "engine/behaviour/Task.h"

/// Takes on the next seat for the owner's RestraintStaff, and gives up the one before. It fails when there is none.
class NextRestraintToHandle : public engine::Task {
public:
    static void Describe(engine::Fields<NextRestraintToHandle>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::ObjectVariable seatObject;
};

class StaffRestraintInteraction : public engine::Task {
public:
    static void Describe(engine::Fields<StaffRestraintInteraction>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable seatObject;
};

/// For a walk that has failed: leaves the seat to whoever asks next.
class GiveUpRestraint : public engine::Task {
    void OnStart() override;
};

/// Staff work single restraints past the ride's guard, so they must ask this.
class StaffMayWork : public engine::Task {
    engine::TaskStatus OnUpdate() override;
};

/// Where the staff member stood at first.
class FindStaffPost : public engine::Task {
public:
    static void Describe(engine::Fields<FindStaffPost>& fields);

private:
    void OnStart() override;

    engine::VectorVariable position;
};
