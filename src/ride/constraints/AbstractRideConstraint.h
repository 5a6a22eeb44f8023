#pragma once

#include "ride/elements/RideElementGUISpecification.h"

namespace VLM::Simulations::KLT::RideControl::Constraints {

/// An interlock: one question about the ride's present state. It does nothing by itself and raises no events;
/// limit stages, the restraint guard and the controls ask it when they need the answer.
class AbstractRideConstraint : public engine::Component {
public:
    /// True while the blocking condition holds. It allocates nothing.
    virtual bool Applies() = 0;
    /// The key of the reason; its text is the term "tooltips/" + key. A composite answers for its last Applies.
    virtual std::string_view Description() const = 0;
    /// The element to blame, or null. By default, the one that a CausingElementSpecifier on the own object names.
    virtual GUI::RideElementGUISpecification* CausingElement();

protected:
    /// The specification on a component's object, if there is either.
    static GUI::RideElementGUISpecification* specBeside(const engine::Component* component);
};

/// A constraint whose reason is authored.
class DescribedConstraint : public AbstractRideConstraint {
public:
    static void Describe(engine::Fields<DescribedConstraint>& fields);

    std::string_view Description() const override { return description; }

protected:
    explicit DescribedConstraint(std::string defaultDescription = {}) : description(std::move(defaultDescription)) {}

    std::string description;
};

} // namespace VLM::Simulations::KLT::RideControl::Constraints

/// Names the element to blame for the constraints on its object.
class CausingElementSpecifier : public engine::Component {
public:
    static void Describe(engine::Fields<CausingElementSpecifier>& fields);

    rides::RideElementGUISpecification* GuiSpec() const { return guiSpec; }

private:
    engine::Ref<rides::RideElementGUISpecification> guiSpec;
};

/// A plain switch in the place of a condition.
class DebugRideConstraint : public rides::AbstractRideConstraint {
public:
    static void Describe(engine::Fields<DebugRideConstraint>& fields);

    bool Applies() override { return value; }
    std::string_view Description() const override { return descriptionText; }

    std::string descriptionText;
    bool value = false;
};
