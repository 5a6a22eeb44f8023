#pragma once

#include "engine/scene/Component.h"

/// Lets the radius of the navigation obstacle on its object pulse, once in π seconds.
class ObstaclePulser : public engine::Component {
public:
    static void Describe(engine::Fields<ObstaclePulser>& fields);
    engine::Status Validate() const override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// What the radius gains at the height of a pulse, in metres.
    float diff = -0.5f;

    float initialRadius = 0;
};
