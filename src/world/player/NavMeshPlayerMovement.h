#pragma once

#include "engine/physics/TriggerListener.h"
#include "world/player/WalkingController.h"

/// Walks where the visitors can: on the navigation mesh. Inside a trigger with the tag below it is free of the mesh,
/// and keeps its height.
class NavMeshPlayerMovement : public WalkingController, public engine::TriggerListener {
public:
    using MovementSettings = WalkingSpeeds;

    static constexpr std::string_view noPlayerNavmeshCheckTag = "No Player NavMesh Check";

    static void Describe(engine::Fields<NavMeshPlayerMovement>& fields);

    bool Running() const { return movementSettings.Running(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

protected:
    void OnFrame() override;

private:
    void movePlayerToNearestNavMeshPosition(engine::Vector3 wanted, engine::Vector3 before);

    MovementSettings movementSettings;

    bool isInNoCheckArea = false;
    float yWhileInNoCheckArea = 0;
};
