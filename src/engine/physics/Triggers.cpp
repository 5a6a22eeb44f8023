/*
 * Keeps the list of collider pairs that overlap, and after a physics step tells listeners on both
 * sides which pairs have come or gone. A step first moves ended pairs from `inside` to `left`,
 * then looks for new ones, and calls listeners only when both searches are done, so that nothing
 * they do disturbs a search. Revision numbers spare the overlap test for pairs in which neither
 * collider has changed.
 */
#include "engine/physics/Triggers.h"

#include "engine/physics/Dynamics.h"
#include "engine/physics/OdeShape.h"
#include "engine/physics/TriggerListener.h"

#include <algorithm>

namespace engine {
namespace {

// A collider may have no shape, so both are checked before the costly overlap test uses them.
bool holds(const Collider& trigger, const Collider& visitor)
{
    return trigger.IsTrigger() && !visitor.IsTrigger() && trigger.Shape() && visitor.Shape() &&
           trigger.Shape()->Overlaps(*visitor.Shape());
}

/// A listener may destroy either collider, so both are looked at again for each call.
void tell(const Ref<Collider>& own, const Ref<Collider>& other, void (TriggerListener::*news)(Collider&))
{
    if (!own)
        return;
    own->ForEachComponent<TriggerListener>([&](TriggerListener& listener) {
        if (other && dynamic_cast<Component&>(listener).IsActiveAndEnabled())
            (listener.*news)(*other);
    });
}

} // namespace

Triggers::Triggers() : colliders(Use<ColliderSet>())
{
    // Systems run in the order of their first use, and the bodies must move first.
    Use<Dynamics>();
}

void Triggers::OnPhysicsStep()
{
    findChanges();
    const auto announce = [](std::vector<Pair>& pairs, void (TriggerListener::*news)(Collider&)) {
        for (const Pair& pair : pairs) {
            tell(pair.trigger, pair.visitor, news);
            tell(pair.visitor, pair.trigger, news);
        }
        pairs.clear();
    };
    announce(left, &TriggerListener::OnTriggerLeave);
    announce(entered, &TriggerListener::OnTriggerEnter);
}

void Triggers::findChanges()
{
    // The predicate also updates the pairs. A pair with a destroyed collider goes without news;
    // one with a disabled collider stays with its old revision sum, so a move made meanwhile still
    // shows later.
    std::erase_if(inside, [&](Pair& pair) {
        if (!pair.trigger || !pair.visitor)
            return true;
        if (!pair.trigger->IsActiveAndEnabled() || !pair.visitor->IsActiveAndEnabled())
            return false;
        const unsigned revisions = pair.trigger->Revision() + pair.visitor->Revision();
        // The new sum is stored even if the pair still holds. From 4 + 7 = 11, a visitor now at 8
        // gives 12 and is tested once, not again at the next step.
        if (std::exchange(pair.revisions, revisions) == revisions || holds(*pair.trigger, *pair.visitor))
            return false;
        left.push_back(pair);
        return true;
    });

    const auto entries = colliders.Entries();
    // Returning before `checked` is updated lets colliders that changed in the meantime still
    // count as changed when a trigger appears.
    if (std::ranges::none_of(entries, [](const auto& entry) { return entry.collider->IsTrigger(); }))
        return;
    changed.clear();
    for (ColliderSet::Entry& entry : entries) {
        const unsigned revision = entry.collider->Revision();
        entry.changed = std::exchange(entry.checked, revision) != revision;
        if (entry.changed)
            changed.push_back(entry);
    }
    // Two unchanged colliders cannot have met since the last step, so an unchanged trigger looks
    // only at `changed`, which must be complete by now.
    for (const ColliderSet::Entry& trigger : entries) {
        if (trigger.collider->IsTrigger())
            findEntering(*trigger.collider, trigger.changed ? entries : changed);
    }
}

void Triggers::findEntering(Collider& trigger, std::span<const ColliderSet::Entry> candidates)
{
    const Bounds area = trigger.WorldBounds();
    for (const ColliderSet::Entry& candidate : candidates) {
        Collider& visitor = *candidate.collider;
        const auto isThisPair = [&](const Pair& pair) { return pair.visitor == &visitor && pair.trigger == &trigger; };
        // The cheap tests come first, and a pair already in `inside` is not entered twice.
        if (!visitor.IsTrigger() && area.Intersects(visitor.WorldBounds()) &&
            std::ranges::none_of(inside, isThisPair) && holds(trigger, visitor)) {
            inside.push_back({trigger, visitor, trigger.Revision() + visitor.Revision()});
            entered.push_back(inside.back());
        }
    }
}

} // namespace engine
