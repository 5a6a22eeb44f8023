/*
 * Gives objects a varied look each time they are enabled. ChooseRandomMaterialForRenderer does so
 * at once, with one draw shared by all its renderers. SpawnRandomObject works with a delay: spawn
 * takes an instance from the pool, or makes one where there is no pool, and OnDisable cancels a
 * pending spawn and clears the holder by the matching route. Both paths end in refreshLevels,
 * since the group's renderers have changed.
 */
#include "visitors/looks/RandomLooks.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/LodGroup.h"
#include "world/environment/AssignLODS.h"

using namespace engine;

namespace Quillon::Appearance {

void ChooseRandomMaterialForRenderer::Describe(Fields<ChooseRandomMaterialForRenderer>& fields)
{
    using Self = ChooseRandomMaterialForRenderer;
    fields.Optional("materialIndexesInRenderers", &Self::materialIndexesInRenderers);
    fields.Required("materialsToChooseFrom", &Self::materialsToChooseFrom);
    fields.Optional("renderersToChooseFor", &Self::renderersToChooseFor);
}

Status ChooseRandomMaterialForRenderer::Validate() const
{
    // OnEnable draws an index from this list without checking it again.
    if (materialsToChooseFrom.empty())
        return Fail("there must be a material to choose");
    // An empty list of slots is valid and must be tested first, as std::ranges::min needs at least
    // one element.
    if (!materialIndexesInRenderers.empty() && (materialIndexesInRenderers.size() != renderersToChooseFor.size() ||
                                                std::ranges::min(materialIndexesInRenderers) < 0))
        return Fail("there must be one slot, from 0, for each renderer");
    return {};
}

void ChooseRandomMaterialForRenderer::OnEnable()
{
    if (renderersToChooseFor.empty())
        return;
    const auto& material = materialsToChooseFrom[Random::Index(materialsToChooseFrom.size())];
    // An empty list is filled with zeros here, which selects the first slot everywhere. A
    // validated list already has this size and stays as it is.
    materialIndexesInRenderers.resize(renderersToChooseFor.size());
    for (std::size_t i = 0; i < renderersToChooseFor.size(); ++i) {
        if (Renderer* renderer = renderersToChooseFor[i])
            renderer->SetMaterial(material, materialIndexesInRenderers[i]);
    }
}

void SpawnRandomObject::Describe(Fields<SpawnRandomObject>& fields)
{
    fields.Optional("dummyHolder", &SpawnRandomObject::dummyHolder);
    fields.Optional("possibleObjects", &SpawnRandomObject::possibleObjects);
}

void SpawnRandomObject::OnEnable()
{
    pool = InstancePoolFactory::Instance().Pool();
    if (dummyHolder && !possibleObjects.empty())
        pendingSpawn = CallAfter(0.1f, [this] { spawn(); });
}

void SpawnRandomObject::spawn()
{
    // The parent is set first, so that the zero position, identity rotation and unit scale are
    // relative to the holder.
    const auto putOn = [this](Transform& instance) {
        instance.SetParent(dummyHolder);
        instance.SetLocalPosition(Vector3::Zero);
        instance.SetLocalRotation(Quaternion::Identity);
        instance.SetLocalScale(Vector3::One);
    };
    // The holder is tested again because it may have been destroyed during the delay. Drawing an
    // empty entry adds nothing.
    if (Transform* original = possibleObjects[Random::Index(possibleObjects.size())]; original && dummyHolder) {
        if (pool)
            pool->RequestInstance(*original, putOn);
        else
            putOn(Instantiate(*original).GetTransform());
    }
    refreshLevels();
}

void SpawnRandomObject::OnDisable()
{
    // Without this, an object could still appear under the holder after it has been cleared.
    pendingSpawn.Stop();
    if (!dummyHolder)
        return;
    // The objects above it are in the middle of being switched off, so their children must stay for now.
    for (const Ref<Transform>& child : dummyHolder->ChildrenSnapshot()) {
        CallAfter(0.01f, [this, child] {
            // The child may have gone during the delay, so it is tested before it is returned.
            if (child && pool)
                return pool->ReturnInstance(*child, [self = Ref(this)](Transform&) {
                    // The reference is tested in case this component has been destroyed by the
                    // time the pool calls back.
                    if (self)
                        self->refreshLevels();
                });
            DestroyNow(child);
            refreshLevels();
        });
    }
}

void SpawnRandomObject::refreshLevels() const
{
    if (auto* lodGroup = FindInParents<LodGroup>(); lodGroup && GetObject().IsActive())
        AssignLODS::RefreshLODs(*lodGroup);
}

} // namespace Quillon::Appearance
