#pragma once

#include "engine/physics/Collider.h"
#include "visitors/staff/UsableRestraintProvider.h"

/// On a staff member's object, it limits the seats that this member attends to.
class ISeatValidator {
public:
    virtual ~ISeatValidator() = default;
    virtual bool IsValid(const UsableRestraintProvider& provider) = 0;
};

class AbstractSeatValidator : public engine::Component, public ISeatValidator {};

/// Valid when all its validators agree.
class SeatValidatorComposite : public AbstractSeatValidator {
public:
    static void Describe(engine::Fields<SeatValidatorComposite>& fields);

    bool IsValid(const UsableRestraintProvider& provider) override;

private:
    engine::Refs<AbstractSeatValidator> validators;
};

/// Admits the restraints within a box's bounds, each by only one of its seats: the first that it is asked about.
class OnlyRestraintsInColliderAreUsable : public AbstractSeatValidator {
public:
    static void Describe(engine::Fields<OnlyRestraintsInColliderAreUsable>& fields);

    bool IsValid(const UsableRestraintProvider& provider) override;

private:
    engine::Ref<engine::BoxCollider> areaWhereSeatsAreaValid;

    /// Both by their InstanceId.
    std::map<int, int> restraintsToProviders;
};
