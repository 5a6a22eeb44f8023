/*
 * Picks which of an object's levels of detail to show, from its share of the picture's height.
 * Waking and `SetLevels` both go through `claimRenderers`, which measures the object and marks
 * each listed renderer with this group and one bit for each level it serves. The level queries
 * change nothing: they work from the levels, that measure and the current transform, and Renderer
 * tests its bits against their answer.
 */
#include "engine/render/LodGroup.h"

#include "engine/core/Lists.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// Each level takes one bit of `lodLevels`, and the number of levels itself serves as a shift when
// the object is too small, so this must stay below the width of that mask.
constexpr std::size_t MaxLevels = 16;

float largest(Vector3 v)
{
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

void LodGroup::Level::Describe(Fields<Level>& fields)
{
    fields.Required("screenHeight", &Level::screenHeight);
    fields.Optional("renderers", &Level::renderers);
}

void LodGroup::Describe(Fields<LodGroup>& fields)
{
    fields.Items("levels", &LodGroup::levels);
    fields.Optional("size", &LodGroup::size);
}

Status LodGroup::Validate() const
{
    if (levels.size() > MaxLevels)
        return Fail("there can be {} levels at most", MaxLevels);
    // `levelFor` stops at the first level that fits, which finds the right one only if the heights
    // never rise.
    if (!std::ranges::is_sorted(levels, std::greater{}, &Level::screenHeight))
        return Fail("the levels' screen heights must fall");
    return {};
}

void LodGroup::OnWake()
{
    claimRenderers();
}

void LodGroup::SetLevels(std::vector<Level> newLevels)
{
    Assert(newLevels.size() <= MaxLevels, "too many levels of detail");
    // Released while the old list is still at hand, or a dropped renderer would go on being tested
    // against this group. One that another group has claimed since is left to it.
    for (const Level& level : levels) {
        for (Renderer* renderer : level.renderers) {
            if (renderer && renderer->lodGroup == this)
                renderer->lodGroup = nullptr;
        }
    }
    levels = std::move(newLevels);
    claimRenderers();
}

void LodGroup::claimRenderers()
{
    Bounds all;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (Renderer* renderer : levels[i].renderers) {
            if (!renderer)
                continue;
            // The first claim clears bits left from another group; later ones add to them. A
            // renderer in levels 0 and 2 ends with 1 | 4 = 5.
            if (std::exchange(renderer->lodGroup, this) != this)
                renderer->lodLevels = 0;
            renderer->lodLevels |= 1u << i;
            all.Include(renderer->WorldBounds());
        }
    }
    // Stored without the scale, so that `levelFor` can apply the current one: 6 m measured at
    // scale 2 is kept as 3, and gives 12 m once the scale is 4.
    const float scale = largest(GetTransform().WorldScale());
    measuredSize = scale > 0 ? largest(all.Size()) / scale : 0;
    localCenter = all.IsEmpty() ? Vector3::Zero : GetTransform().InverseTransformPoint(all.Center());
}

int LodGroup::LevelFor(const View& view) const
{
    return levelFor(view, Use<QualitySettings>().lodBias);
}

int LodGroup::ShadowLevelFor(const View& view) const
{
    // A shadow's outline is blurred and seen at a slant, so it keeps the same look with half the detail.
    constexpr float ShadowDetail = 0.5f;
    const float bias = Use<QualitySettings>().lodBias;
    const int shown = levelFor(view, bias);
    if (shown >= Count(levels))
        return shown;
    // Half the bias can only give the same level or a coarser one. It is held to the last level so
    // that an object still drawn does not lose its shadow by distance alone.
    int level = std::min(levelFor(view, bias * ShadowDetail), Count(levels) - 1);
    // Steps back towards the shown level, and no further, past levels that cast nothing: with 1
    // shown and 3 chosen, a caster in 2 but none in 3 gives 2.
    while (level > shown && !castsAt(level))
        --level;
    return level;
}

bool LodGroup::castsAt(int level) const
{
    return std::ranges::any_of(levels[static_cast<std::size_t>(level)].renderers, [](const Renderer* renderer) {
        return renderer && renderer->castShadows && renderer->IsActiveAndEnabled();
    });
}

int LodGroup::levelFor(const View& view, float bias) const
{
    const QualitySettings& quality = Use<QualitySettings>();
    const Matrix4& matrix = GetTransform().LocalToWorld();
    // A size from content is taken as it stands; only the measured one follows the object's scale.
    const float across = size > 0 ? size : measuredSize * largest(GetTransform().WorldScale());
    // The metres the picture spans from top to bottom at the object's distance. With a half extent
    // of 0.5 at 20 m that is 20 m, so a 4 m object at bias 1 passes over a level of 0.5 (4 < 10)
    // and stays at one of 0.1.
    const float pictureHeight = 2 * view.halfExtent.y * Distance(matrix.TransformPoint(localCenter), view.position);

    // Without levels this gives 0, which is also their count and so means that nothing is drawn.
    int level = std::clamp(quality.finestLod, 0, std::max(Count(levels) - 1, 0));
    while (level < Count(levels) && across * bias < levels[level].screenHeight * pictureHeight)
        ++level;
    return level;
}

} // namespace engine
