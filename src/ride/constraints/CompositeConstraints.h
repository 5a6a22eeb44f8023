#pragma once

#include "ride/constraints/AbstractRideConstraint.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

/// Applies while any child does, and takes reason and blame from the first that does.
class RideConstraintCompositeOR : public AbstractRideConstraint {
public:
    static void Describe(engine::Fields<RideConstraintCompositeOR>& fields);

    bool Applies() override;
    std::string_view Description() const override;
    GUI::RideElementGUISpecification* CausingElement() override;

    /// Clone handlers append to it.
    engine::Refs<AbstractRideConstraint> listOfConstraints;

protected:
    engine::Ref<AbstractRideConstraint> constraintThatApplied;

private:
    /// Unless it is empty, it replaces every child's reason.
    std::string descriptionOverride;
};

/// Applies while all children do, and so with none. It asks them all, and takes reason and blame from the last that
/// applies, even when another does not.
class RideConstraintCompositeAND : public RideConstraintCompositeOR {
public:
    bool Applies() override;
};

/// Applies while exactly one of two does. Reason and blame are those of the first that applies.
class XORConstraint : public AbstractRideConstraint {
public:
    static void Describe(engine::Fields<XORConstraint>& fields);

    bool Applies() override;
    std::string_view Description() const override;
    GUI::RideElementGUISpecification* CausingElement() override;

private:
    AbstractRideConstraint* firstThatApplies() const;

    engine::Ref<AbstractRideConstraint> c1;
    engine::Ref<AbstractRideConstraint> c2;
};

/// Applies while another does not; never without one.
class NegateConstraint : public DescribedConstraint {
public:
    static void Describe(engine::Fields<NegateConstraint>& fields);

    bool Applies() override { return constraintToNegate && !constraintToNegate->Applies(); }
    GUI::RideElementGUISpecification* CausingElement() override;

private:
    engine::Ref<AbstractRideConstraint> constraintToNegate;
};

} // namespace VLM::Simulations::KLT::RideControl::Constraints
