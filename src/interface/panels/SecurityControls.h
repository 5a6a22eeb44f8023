#pragma once

#include "interface/panels/RideBasedTabGenerator.h"
#include "interface/panels/TriToggle.h"
#include "ride/security/IRideSecurityManager.h"

/// Base of the panels that work the restraints with one TriToggle: off is open, on is closed, and pending means that
/// the staff or the visitors are at it. A click during that forces the restraints.
///
/// A state that the toggle only mirrors drives the manager too. The console relies on it: its horn starts the closing
/// automatic, and on closed restraints the mirrored Pending turns that into opening them.
class AbstractSecurityControls : public RideBasedTabGenerator {
public:
    engine::Status Validate() const override;

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

    virtual void label(const engine::Object&) {}

    engine::Ref<engine::Object> toggleTemplate;

private:
    void mirrorMechanism();
    void mirrorAutomatic();
    void drive(TriToggleState state);
    void forceOpen();
    void requestOpening();

    engine::Ref<rides::IRideSecurityManager> securityManager;
    engine::Ref<TriToggle> securityToggle;
};

class KLT4_SecurityControls : public AbstractSecurityControls {
public:
    static void Describe(engine::Fields<KLT4_SecurityControls>& fields);
};

/// The older panel, which labels its toggle itself.
class SecurityControlsGenerator : public AbstractSecurityControls {
public:
    static void Describe(engine::Fields<SecurityControlsGenerator>& fields);

protected:
    void label(const engine::Object& control) override { setLocalizedText(control, "Restraint"); }
};
