#pragma once

#include "engine/physics/Collider.h"

/// Stands at a ride's entrance, and has the animator beside it "give" once for each chip that is carried past.
class StationaryChipCollector : public engine::Component {
public:
    static void Describe(engine::Fields<StationaryChipCollector>& fields);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// The layers of the chips' colliders, which may be triggers.
    engine::LayerMask mask;
    /// Metres: its reach is a sphere in front of it.
    float checkingSphereDistance = 0.5f;
    float checkingSphereRadius = 0.5f;

    engine::Vector3 spherePosition;
    /// Since the restraints last opened.
    engine::Refs<engine::Collider> collectedChips;
    engine::Refs<engine::Collider> checkResults;
};
