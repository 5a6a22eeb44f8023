#pragma once

#include "engine/scene/Component.h"
#include "ride/Namespaces.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// The state of a restraint or of a group of them. The four answers are not exclusive: a group, for one, can be
/// closing and closed at once.
class ISecurityMechanismStatus {
public:
    virtual ~ISecurityMechanismStatus() = default;
    virtual bool IsOpened() const = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsOpening() const = 0;
    virtual bool IsClosing() const = 0;

    /// Opening is done.
    engine::Event<> MechanismOpened;
    /// Closing has begun. Nothing announces its end.
    engine::Event<> MechanismClosing;
};

class ISecurityMechanism : public ISecurityMechanismStatus {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// Opens and closes one restraint, or other controllers.
class AbstractRestraintController : public engine::Component, public ISecurityMechanism {
protected:
    void fireOpen() { MechanismOpened.Raise(); }
    void fireClosing() { MechanismClosing.Raise(); }
};

/// Moves nothing, and is open or closed at once.
class DummyRestraintController : public AbstractRestraintController {
public:
    static void Describe(engine::Fields<DummyRestraintController>& fields);

    void Open() override;
    void Close() override;
    bool IsOpened() const override { return isOpen; }
    bool IsClosed() const override { return !isOpen; }
    bool IsOpening() const override { return opening; }
    bool IsClosing() const override { return closing; }

private:
    bool closing = false;
    bool opening = false;
    bool isOpen = true;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
