#pragma once

#include "ride/security/IRideSecurityManager.h"
#include "ride/security/IRideStaff.h"

namespace VLM::Simulations::KLT::RideControl::Security::Automatic {

class ISecuringAutomatic {
public:
    virtual ~ISecuringAutomatic() = default;
    virtual void StartAutomatic() = 0;
    virtual void StopAutomatic() = 0;
};

/// Sees to it that the restraints get closed, or opened. It sits on or below the security manager's object, and the
/// manager stops it when the work is done.
class AbstractSecuringAutomatic : public engine::Component, public ISecuringAutomatic {
public:
    static void Describe(engine::Fields<AbstractSecuringAutomatic>& fields);

    /// The first on or below the search area's object that is responsible for the status, or null.
    static ISecuringAutomatic* FindAutomaticFor(const engine::SceneItem& searchArea, AutomaticStatus status);

protected:
    AutomaticStatus StatusResponsbileFor() const { return statusResponsbileFor; }

private:
    AutomaticStatus statusResponsbileFor = AutomaticStatus::Off;
};

/// Sends the staff round.
class ActivateStaffAutomatic : public AbstractSecuringAutomatic {
public:
    static void Describe(engine::Fields<ActivateStaffAutomatic>& fields);

    void StartAutomatic() override;
    void StopAutomatic() override;

private:
    engine::Refs<IRideStaff> staffs;
};

/// Only waits, until the visitors or the operator have done the work.
class SimpleWaitAutomatic : public AbstractSecuringAutomatic {
public:
    void StartAutomatic() override {}
    void StopAutomatic() override {}
};

} // namespace VLM::Simulations::KLT::RideControl::Security::Automatic
