/*
 * Runs once on waking, unless the copies are baked in. Handlers inside a part hear their index as
 * soon as that part stands in its place, whereas those on or below the cloner wait until the list
 * of clones is complete. The source has to outlast all of this, since it is the template for each
 * copy and may also be entry 0 of the list.
 */
#include "ride/rigging/CloneToTransforms.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"

namespace {

void tellIndex(const engine::Transform& part, int index, int total)
{
    const auto handlers = part.FindAllInChildren<IClonedInstanceHandler>();
    for (IClonedInstanceHandler& handler : engine::Living(handlers))
        handler.clonedInstance(index, total);
}

} // namespace

void CloneToTransforms::Describe(engine::Fields<CloneToTransforms>& fields)
{
    fields.Optional("onBake", &CloneToTransforms::onBake);
    fields.Optional("removeSource", &CloneToTransforms::removeSource);
    fields.Optional("source", &CloneToTransforms::source);
    fields.Optional("targets", &CloneToTransforms::targets);
    fields.Optional("notifyAlsoAboutSource", &CloneToTransforms::notifyAlsoAboutSource);
}

engine::Status CloneToTransforms::Validate() const
{
    if (!onBake && !source)
        return engine::Fail("has no source to clone");
    return {};
}

void CloneToTransforms::OnWake()
{
    if (!onBake)
        clone();
}

void CloneToTransforms::clone()
{
    // The mark comes first: it stops a second run, and keeps a nested cloner out of the copies of its part.
    if (!source || engine::IsMarkedForDestruction(*this))
        return;
    engine::Destroy(this);

    // A cloner inside the source runs first, so that the copies made below already hold the nested
    // copies.
    if (auto* nested = source->FindInChildren<CloneToTransforms>())
        nested->clone();

    std::erase(targets, nullptr);
    engine::SortBy(targets, [](engine::Transform* target) { return target->Name(); });

    // With three targets and the source counted, total is 4: the source gets index 0 and the
    // copies 1 to 3.
    const int total = engine::Count(targets) + (notifyAlsoAboutSource ? 1 : 0);
    engine::Refs<engine::Transform> clones;
    if (notifyAlsoAboutSource) {
        tellIndex(*source, 0, total);
        clones.push_back(source);
    }
    for (engine::Transform* target : targets) {
        const int index = engine::Count(clones);
        engine::Transform& copy = replaceWithCopy(*target);
        tellIndex(copy, index, total);
        clones.push_back(copy);
        // If the source is not counted, the first copy ends in _2 beside a source that stays, and
        // in _1 when the source goes.
        copy.GetObject().SetName(fmt::format("{}_{}", source->Name(), index + (removeSource ? 1 : 2)));
    }

    const auto handlers = FindAllInChildren<IClonedInstancesHandler>();
    for (IClonedInstancesHandler& handler : engine::Living(handlers))
        handler.clonedInstances(clones);
    if (removeSource)
        engine::Destroy(source);
}

engine::Transform& CloneToTransforms::replaceWithCopy(engine::Transform& target) const
{
    // Under the target, a zeroed local pose is the target's own pose, and the later change of
    // parent keeps it.
    engine::Object& copy = engine::Instantiate(*source, &target, engine::Keep::WorldPose);
    // Switched off while it moves, so that its joints take their frames from where it ends up.
    copy.SetActive(false);
    engine::Transform& transform = copy.GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(source->LocalScale());
    transform.SetParent(target.Parent(), engine::Keep::WorldPose);
    copy.SetActive(true);
    // Not earlier, as a copy still below the target would go with it.
    engine::Destroy(target);
    return transform;
}
