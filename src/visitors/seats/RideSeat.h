#pragma once

#include "ride/constraints/AbstractRideConstraint.h"

/// A seat is free, then reserved for a visitor on the way to it, then sat on.
class IRideSeat {
public:
    virtual ~IRideSeat() = default;

    /// It can be handed to a visitor now.
    virtual bool Available() const = 0;
    /// It may be entered and left now.
    virtual bool CanBeLeft() const = 0;
    /// Reserved or sat on.
    virtual bool Occupied() const = 0;
    virtual bool FinallySeated() const = 0;
    virtual void SetFinallySeated(bool seated) = 0;
    /// The parent of whoever sits here.
    virtual engine::Transform& transform() const = 0;
    virtual void Occupy() = 0;
    /// Listeners still see the old FinallySeated.
    virtual void FreeUp() = 0;

    /// Raised by every Occupy and FreeUp, after the change.
    engine::Event<IRideSeat&, bool> OnOccupationChanged;
};

/// An empty object on a cushion, facing the way that its visitor looks. It joins its ride's register when it starts.
class RideSeat : public engine::Component, public IRideSeat {
public:
    static void Describe(engine::Fields<RideSeat>& fields);

    bool Available() const override { return !occupied && CanBeLeft(); }
    bool CanBeLeft() const override;
    bool Occupied() const override { return occupied; }
    bool FinallySeated() const override { return finallySeated; }
    void SetFinallySeated(bool seated) override { finallySeated = seated; }
    engine::Transform& transform() const override { return GetTransform(); }
    void Occupy() override { setOccupied(true); }
    void FreeUp() override;

protected:
    void OnStart() override;

private:
    void setOccupied(bool taken);

    engine::Ref<rides::AbstractRideConstraint> availabilityConstraintThatNeedsToApply;

    bool occupied = false;
    bool finallySeated = false;
};
