#pragma once

#include "ride/restraints/AbstractRestraintController.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// Stands in front of another controller: it reports that one's state and events, and passes on Open and Close.
class RestraintWrapper : public AbstractRestraintController {
public:
    static void Describe(engine::Fields<RestraintWrapper>& fields);

    AbstractRestraintController* SecurityMechanism() const { return securityMechanism; }
    /// The events are those of the controller that is set at start.
    void SetSecurityMechanism(AbstractRestraintController& mechanism) { securityMechanism = mechanism; }

    void Open() override { securityMechanism->Open(); }
    void Close() override { securityMechanism->Close(); }
    bool IsOpened() const override { return securityMechanism->IsOpened(); }
    bool IsClosed() const override { return securityMechanism->IsClosed(); }
    bool IsOpening() const override { return securityMechanism->IsOpening(); }
    bool IsClosing() const override { return securityMechanism->IsClosing(); }

protected:
    RestraintWrapper() = default;

    void OnStart() override;

private:
    engine::Ref<AbstractRestraintController> securityMechanism;
};

/// Closes only when it has been asked often enough: a bar over two seats waits for both.
class CountBasedRestraintController : public RestraintWrapper {
public:
    static void Describe(engine::Fields<CountBasedRestraintController>& fields);

    void Open() override;
    void Close() override;

protected:
    void OnStart() override;

private:
    int requiredCommits = 2;

    int currentCount = 0;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
