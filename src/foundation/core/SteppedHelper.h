#pragma once

#include "engine/scene/Component.h"

/// A helper that works in each frame, or else in each physics step.
class SteppedHelper : public engine::Component {
public:
    static void Describe(engine::Fields<SteppedHelper>& fields)
    {
        fields.Optional("inFixedUpdate", &SteppedHelper::inFixedUpdate);
    }

protected:
    virtual void doStep() = 0;

    void OnFrame() final
    {
        if (!inFixedUpdate)
            doStep();
    }
    void OnPhysicsStep() final
    {
        if (inFixedUpdate)
            doStep();
    }

private:
    bool inFixedUpdate = false;
};
