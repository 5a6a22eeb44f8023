#pragma once

#include "engine/scene/Component.h"

/// Throws copies of its templates, one after the other, from points along its x axis. The copies stay below it unless
/// they remove themselves.
class ConfettiSpawner : public engine::Component {
public:
    static void Describe(engine::Fields<ConfettiSpawner>& fields);
    engine::Status Validate() const override;

    /// The first copy comes at once. A display that is under way ends.
    void StartDisplay();

private:
    engine::Routine display();
    void spawn();

    /// Seconds from one copy to the next.
    float minBurstDelay = 0.1f;
    float maxBurstDelay = 0.5f;
    /// A copy keeps its template's rotation in the world, whichever way the spawner faces.
    engine::Refs<engine::Object> possiblePrefabs;
    /// Degrees to either side, about the world's z axis.
    float rotationVariation = 0;
    int spawnCountPerActivation = 1;
    /// Metres to either side.
    float xVariation = 0;
};
