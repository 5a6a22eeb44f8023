#pragma once

#include "engine/physics/ColliderSet.h"

namespace engine {

/// Finds out what has entered and left the triggers. Only pairs of which one has changed are tested again.
class Triggers : public System {
public:
    Triggers();

    void OnPhysicsStep() override;

private:
    struct Pair {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        /// The sum of both, when they were last tested.
        unsigned revisions = 0;
    };

    void findChanges();
    void findEntering(Collider& trigger, std::span<const ColliderSet::Entry> candidates);

    ColliderSet& colliders;
    std::vector<ColliderSet::Entry> changed;
    std::vector<Pair> inside;
    std::vector<Pair> left;
    std::vector<Pair> entered;
};

} // namespace engine
