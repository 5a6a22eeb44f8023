/*
 * Holds three settings about visitors and their restraints and hands them out through an
 * interface, so that callers can search a ride for the answers without knowing the component. The
 * answers come straight from the fields, and nothing here acts on the restraints.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ride/Namespaces.h"

namespace VLM::Simulations::KLT::RideControl::Security {

/// What visitors do with their own restraints on a ride.
class IVisitorRestraintBehaviorProvider {
public:
    virtual ~IVisitorRestraintBehaviorProvider() = default;
    virtual bool VisitorCanClosesRestraints() const = 0;
    // RideSecurityManager asks once, in OnStart: true lets parking trigger the opening even
    // without a standstill automatic, unless blockOpenOnPark is set.
    virtual bool VisitorOpensRestraints() const = 0;
    /// A visitor who closes the restraint also plays the gesture for it.
    virtual bool BlockCloseAnimation() const = 0;
};

class VisitorRestraintBehaviorProvider : public engine::Component, public IVisitorRestraintBehaviorProvider {
public:
    static void Describe(engine::Fields<VisitorRestraintBehaviorProvider>& fields)
    {
        fields.Optional("blockCloseAnimation", &VisitorRestraintBehaviorProvider::blockCloseAnimation);
        fields.Optional("visitorCanClosesRestraints", &VisitorRestraintBehaviorProvider::visitorCanClosesRestraints);
        fields.Optional("visitorOpensRestraints", &VisitorRestraintBehaviorProvider::visitorOpensRestraints);
    }

    bool VisitorCanClosesRestraints() const override { return visitorCanClosesRestraints; }
    bool VisitorOpensRestraints() const override { return visitorOpensRestraints; }
    bool BlockCloseAnimation() const override { return blockCloseAnimation; }

private:
    // With nothing set, visitors neither close nor open their restraints.
    bool blockCloseAnimation = false;
    bool visitorCanClosesRestraints = false;
    bool visitorOpensRestraints = false;
};

} // namespace VLM::Simulations::KLT::RideControl::Security
