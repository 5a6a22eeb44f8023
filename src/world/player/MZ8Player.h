#pragma once

#include "engine/scene/Component.h"

/// Marks the walker, for whatever looks for the player.
class MZ8Player : public engine::Component {
public:
    /// Metres since the start, without teleports.
    float WayWalked() const { return wayWalked; }

protected:
    void OnStart() override { lastPosition = GetTransform().Position(); }
    void OnFrame() override;

private:
    float wayWalked = 0;
    engine::Vector3 lastPosition;
};
