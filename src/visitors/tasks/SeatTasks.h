#pragma once

#include "engine/animation/Animator.h"
#include "engine/behaviour/Task.h"
#include "ride/security/VisitorRestraintBehaviorProvider.h"

class IRestraintProvider;

/// Base of the tasks that work on the visitor's seat.
class SeatTask : public engine::Task {
public:
    static void Describe(engine::Fields<SeatTask>& fields);

protected:
    SeatTask() = default;

    engine::TransformVariable seatObject;
};

/// Pops the visitor into the seat, as its child. After a second of real time it counts as seated.
class PerformSeating : public SeatTask {
    void OnSetUp() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    engine::Ref<engine::Animator> animator;
    engine::AnimatorCulling culling = engine::AnimatorCulling::AlwaysAnimate;
    std::optional<double> seatingClock;
};

/// Lets the next visitor have the seat. It comes before FreeUpSeat, which forgets the seat.
class MarkSeatAsFree : public SeatTask {
    void OnStart() override;
};

/// Has the visitor get up, where the seat is, and clears the variable.
class FreeUpSeat : public SeatTask {
    void OnStart() override;
};

/// Base of what visitors do with their own restraints, where the ride lets them.
class AbstractIndividualRestraintBehavior : public SeatTask {
protected:
    void OnStart() override;

    /// Only called when the seat has a restraint and its ride has rules.
    virtual void workOnRestraint(IRestraintProvider& restraint,
                                 const rides::IVisitorRestraintBehaviorProvider& rules) = 0;
};

/// Closes after half a second.
class CloseMyRestraints : public AbstractIndividualRestraintBehavior {
    void workOnRestraint(IRestraintProvider& restraint, const rides::IVisitorRestraintBehaviorProvider& rules) override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { restraintProvider = nullptr; }

    engine::Ref<IRestraintProvider> restraintProvider;
    double startTime = 0;
};

class OpenMyRestraints : public AbstractIndividualRestraintBehavior {
    void workOnRestraint(IRestraintProvider& restraint, const rides::IVisitorRestraintBehaviorProvider& rules) override;
};
