#pragma once

#include "ride/restraints/AbstractRestraintController.h"
#include "ride/rigging/CloneHandlers.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

using RestraintControllers = engine::Refs<AbstractRestraintController>;

/// Works several controllers as one. It is in a state when all members are, and so announces a change with the last
/// of them. It listens to the members that it has at start.
class RestraintGroup : public AbstractRestraintController {
public:
    void Open() override;
    void Close() override;
    bool IsOpened() const override;
    bool IsClosed() const override;
    bool IsOpening() const override;
    /// Members that are closed already count as well.
    bool IsClosing() const override;

protected:
    RestraintGroup() = default;

    void OnStart() override;

    RestraintControllers members;
};

class SecurityMechanismComposite : public RestraintGroup {
public:
    static void Describe(engine::Fields<SecurityMechanismComposite>& fields);

    const RestraintControllers& SecurityMechanisms() const { return members; }
    void SetSecurityMechanisms(RestraintControllers mechanisms) { members = std::move(mechanisms); }
};

/// Adds the controllers in cloned parts to a composite, each once.
class AssignClonedRestraintControllersToComposite : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<AssignClonedRestraintControllersToComposite>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<SecurityMechanismComposite> compositeController;
    /// Unless it is empty, only controllers on objects with this tag are taken.
    std::string searchTag;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
