#pragma once

#include "engine/scene/Component.h"
#include "ride/registry/IBakeable.h"
#include "ride/rigging/CloneHandlers.h"

/// Repeats a part of a ride. When it wakes it puts a copy of the source in the place of each placeholder, in the order
/// of their names, tells the handlers of CloneHandlers.h, and removes itself.
class CloneToTransforms : public engine::Component, public IBakeable {
public:
    static void Describe(engine::Fields<CloneToTransforms>& fields);
    engine::Status Validate() const override;

    bool RemoveSource() const { return removeSource; }

protected:
    void OnWake() override;

private:
    void clone();
    engine::Transform& replaceWithCopy(engine::Transform& target) const;

    /// The copies are in the content already, so that there is nothing to do.
    bool onBake = true;
    bool removeSource = false;
    engine::Ref<engine::Transform> source;
    engine::Refs<engine::Transform> targets;
    /// The source counts as copy 0.
    bool notifyAlsoAboutSource = false;
};
