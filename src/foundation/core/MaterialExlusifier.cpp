/*
 * Copies a material once and puts that copy into each slot of the given renderers that held the
 * original. They go on sharing the one copy, while renderers outside the list keep the original.
 */
#include "foundation/core/MaterialExlusifier.h"

using namespace engine;

std::shared_ptr<Material> MaterialExlusifier::ExlusiveInstanceForRenderers(std::shared_ptr<Material> shared,
                                                                           const Refs<Renderer>& renderers)
{
    if (!shared)
        return nullptr;
    std::shared_ptr<Material> copy = shared->Copy();
    for (Renderer* renderer : renderers) {
        // A null renderer ends its slot loop before anything is read from it.
        for (int slot = 0; renderer && slot < std::ssize(renderer->Materials()); ++slot) {
            // Compares pointers, so an equal but separate material stays in its slot.
            if (renderer->GetMaterial(slot) == shared)
                renderer->SetMaterial(copy, slot);
        }
    }
    return copy;
}

std::shared_ptr<Material> MaterialExlusifier::ExlusiveInstanceInChildren(std::shared_ptr<Material> shared,
                                                                         const SceneItem& searchArea)
{
    return ExlusiveInstanceForRenderers(std::move(shared), searchArea.FindAllInChildren<Renderer>(Include::Inactive));
}
