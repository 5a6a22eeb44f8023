/*
 * Holds what all renderers share: material slots, kept world bounds, the list of those running and
 * the test for levels of detail. `OnEnable` and `OnDisable` keep that list sorted by instance id,
 * and `Running` hands it out. `IsVisible` joins the kept bounds with the level test for each
 * enabled camera, using the marks that LodGroup sets on the renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Lists.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"

#include <algorithm>

namespace engine {
namespace {

/// The culling looks at every renderer that draws in every frame; so those keep a list of their own rather than be
/// looked for among all components. It stays oldest first: the draws are queued in that order.
struct RunningRenderers {
    // Not owned. Each enabled renderer stands here once, and must leave before it is destroyed.
    std::vector<Renderer*> renderers;
};

// The insertion and the binary searches below all rely on this one order.
bool Older(const Renderer* first, const Renderer* second)
{
    return first->InstanceId() < second->InstanceId();
}

} // namespace

void Renderer::Describe(Fields<Renderer>& fields)
{
    fields.Optional("material", &Renderer::material);
    fields.Optional("materials", &Renderer::materials);
    fields.Optional("castShadows", &Renderer::castShadows);
    fields.Optional("useReflectionProbes", &Renderer::useReflectionProbes);
}

std::shared_ptr<Material> Renderer::GetMaterial(int slot) const
{
    return IsIndex(Materials(), slot) ? Materials()[static_cast<std::size_t>(slot)] : nullptr;
}

void Renderer::SetMaterial(std::shared_ptr<Material> shared, int slot)
{
    Assert(slot >= 0, "a material slot cannot be negative");
    // A single material moves into the list first, so that setting another slot does not lose it.
    // Setting slot 2 then gives the old one, an empty slot and the new one.
    if (materials.empty())
        materials.push_back(std::move(material));
    materials.resize(static_cast<std::size_t>(std::max(Count(materials), slot + 1)));
    materials[static_cast<std::size_t>(slot)] = std::move(shared);
}

void Renderer::SetMaterials(MaterialList list)
{
    // Dropped as well, or an empty list would leave the former single material in place.
    material.reset();
    materials = std::move(list);
}

std::shared_ptr<Material> Renderer::OwnMaterial()
{
    std::shared_ptr<Material> first = GetMaterial();
    // `ownMaterial` only tells whether the first slot still holds the copy made here. If so, it is
    // handed out again; if another material has been set since, that one is copied in turn, so
    // changes never reach the shared one.
    if (!first || first.get() != ownMaterial) {
        first = first ? first->Copy() : std::make_shared<Material>();
        ownMaterial = first.get();
        SetMaterial(first);
    }
    return first;
}

void Renderer::SetPropertyBlock(const PropertyBlock& values)
{
    if (block)
        *block = values;
    else
        block = std::make_unique<PropertyBlock>(values);
}

Bounds Renderer::KeptWorldBounds() const
{
    const Bounds* local = PoseBounds();
    // Without pose bounds there is nothing to compare with, so the bounds are worked out on every
    // call.
    if (!local)
        return WorldBounds();
    const unsigned pose = GetTransform().PoseVersion();
    const float margin = PoseMargin();
    auto& kept = keptBounds.value;
    // The result is kept together with everything it was worked out from. A new input to the
    // bounds must join both this test and the stored value, or stale bounds would be returned.
    if (!kept || kept->poseVersion != pose || kept->local != *local || kept->margin != margin)
        kept = KeptBounds{pose, *local, margin, local->Transformed(GetTransform().LocalToWorld()).Grown(margin)};
    return kept->world;
}

void Renderer::PrefetchLinked() const
{
    // The object's layer stands at its start.
    const char* object = reinterpret_cast<const char*>(&GetObject());
    Prefetch(object, object + 1);
    Prefetch(GetTransform());
    if (const Bounds* local = PoseBounds())
        Prefetch(*local);
}

// The span holds only until a renderer is enabled or disabled, as either changes the list beneath
// it.
std::span<Renderer* const> Renderer::Running()
{
    return Use<RunningRenderers>().renderers;
}

void Renderer::OnEnable()
{
    // Mostly the newest, which goes last.
    std::vector<Renderer*>& renderers = Use<RunningRenderers>().renderers;
    // Goes in behind all older ones: 7 joins 3, 5, 9 as 3, 5, 7, 9.
    renderers.insert(std::ranges::upper_bound(renderers, this, Older), this);
}

Renderer::~Renderer()
{
    // Gone from the list unless a class left out Renderer's OnDisable, which would leave it pointing here.
    if (const RunningRenderers* running = FindService<RunningRenderers>())
        Assert(!std::ranges::binary_search(running->renderers, this, Older),
               "a renderer was disabled without Renderer's OnDisable");
}

void Renderer::OnDisable()
{
    // The list ends with the world, possibly before its last renderers.
    if (RunningRenderers* running = FindService<RunningRenderers>()) {
        const auto found = std::ranges::lower_bound(running->renderers, this, Older);
        Assert(found != running->renderers.end() && *found == this,
               "a renderer was enabled without Renderer's OnEnable");
        // Closes the gap by shifting the later ones down, which keeps the order; swapping in the
        // last one would break the searches.
        running->renderers.erase(found);
    }
}

bool Renderer::IsVisible() const
{
    if (!IsActiveAndEnabled())
        return false;
    // Fetched once, since the bounds are the same for every camera.
    const Bounds bounds = KeptWorldBounds();
    return std::ranges::any_of(Camera::Enabled(), [&](const Camera* camera) {
        const View& view = camera->CurrentView();
        return view.Shows(GetObject().GetLayer().index, bounds) && HasDetailFor(view);
    });
}

bool Renderer::HasDetailFor(const View& view) const
{
    // A renderer serving levels 0 and 2 has the bits 5: at level 1, 5 >> 1 & 1 is 0 and it is
    // hidden; at level 2 it is 1 and shown. For an object too small to draw, the level is the
    // count of levels, whose bit is not set, so it is hidden too.
    return !lodGroup || !lodGroup->IsEnabled() || (lodLevels >> lodGroup->LevelFor(view) & 1) != 0;
}

bool Renderer::HasShadowDetailFor(const View& view) const
{
    // The same test with the shadow's level, so a renderer may cast a shadow in a view that shows
    // another level, and the other way round.
    return !lodGroup || !lodGroup->IsEnabled() || (lodLevels >> lodGroup->ShadowLevelFor(view) & 1) != 0;
}

} // namespace engine
