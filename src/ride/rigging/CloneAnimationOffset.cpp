/*
 * Spreads the loop delays of cloned animation elements evenly over one loop.
 */
#include "ride/rigging/CloneAnimationOffset.h"

#include "engine/core/Lists.h"
#include "ride/elements/AnimationRideElement.h"

void CloneAnimationOffset::Describe(engine::Fields<CloneAnimationOffset>& fields)
{
    fields.Required("cloner", &CloneAnimationOffset::cloner);
}

void CloneAnimationOffset::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    // A source that stays takes the place at delay 0: three clones then get 0.25, 0.5 and 0.75,
    // otherwise 0, 1/3 and 2/3.
    const int kept = cloner->RemoveSource() ? 0 : 1;
    const int count = engine::Count(clones);
    for (int i = 0; i < count; ++i) {
        if (auto* element = clones[i]->FindInChildren<rides::AnimationRideElement>())
            element->SetLoopDelay(static_cast<float>(i + kept) / static_cast<float>(count + kept));
        else
            engine::Log::Error("{} holds no AnimationRideElement to offset", clones[i]->Path());
    }
}
