#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"

/// Makes the collider beside it a trigger, and announces the colliders that enter and leave it.
class EventBasedTrigger : public engine::Component, public engine::TriggerListener {
public:
    engine::Event<engine::Collider&> TriggerEntered;
    engine::Event<engine::Collider&> TriggerLeft;

protected:
    void fireTriggerEntered(engine::Collider& other) { TriggerEntered.Raise(other); }
    void fireTriggerLeft(engine::Collider& other) { TriggerLeft.Raise(other); }

    void OnWake() override;
    void OnTriggerEnter(engine::Collider& other) override { fireTriggerEntered(other); }
    void OnTriggerLeave(engine::Collider& other) override { fireTriggerLeft(other); }
};
