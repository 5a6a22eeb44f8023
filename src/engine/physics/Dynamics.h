#pragma once

#include "engine/core/System.h"
#include "engine/physics/Ode.h"

namespace engine {

class RigidBody;
class SimulatedBody;
class SimulatedHinge;

/// Steps all bodies and hinges. Private to the physics module; docs/physics.md tells the order and the reasons.
class Dynamics : public System {
public:
    Dynamics();

    std::unique_ptr<SimulatedBody> Add(RigidBody& body);
    void Remove(SimulatedBody& body);
    void Add(SimulatedHinge& hinge);
    void Remove(SimulatedHinge& hinge);

    void OnBeforePhysics() override;
    void OnPhysicsStep() override;
    void OnAfterPhysics() override;
    void OnLayout() override;

private:
    void unlinkFrom(const RigidBody& body);
    void sortHinges();

    OdeWorld world;
    OdeHandle<dJointGroupID, dJointGroupDestroy> contacts;
    std::vector<SimulatedBody*> bodies;
    /// Once sorted, each comes after those that it hangs from.
    std::vector<SimulatedHinge*> hinges;
    bool sorted = true;
};

} // namespace engine
