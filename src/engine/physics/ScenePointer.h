#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PointerListener.h"

namespace engine {

/// Brings the pointer's presses to the PointerListeners of colliders.
class ScenePointer : public System {
public:
    void OnSceneInput() override;

private:
    void press();
    void release();
    void tell(void (PointerListener::*news)());

    Ref<Collider> pressed;
    Refs<PointerListener> listeners;
};

} // namespace engine
