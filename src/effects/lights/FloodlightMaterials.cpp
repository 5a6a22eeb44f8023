/*
 * Gives each spotlight group its own set of lens materials and keeps their glow in step with the
 * ride's lights. The creator finds the lens renderers at start, sorts them by group and adds one
 * follower for each group to its own object. A follower subscribes to the ISpotlightsEvents above
 * it: a colour picks and tints a material, a state sets the emission. It does not ask for colours
 * that were raised before it subscribed.
 */
#include "effects/lights/FloodlightMaterials.h"

#include "effects/CachedShaderIds.h"
#include "engine/core/Lists.h"
#include "foundation/core/MaterialExlusifier.h"

using namespace engine;

namespace {

struct Lenses {
    int group;
    Refs<Renderer> renderers;
};

// Widens the search one parent at a time, beginning at the lens itself, and takes the first light
// information found. Ten objects are tried, so the lens and up to nine ancestors. On failure the
// group is -1, which Validate refuses for light information, so no announcement matches those
// lenses.
int spotlightGroupOf(const Renderer& lens)
{
    constexpr int ObjectsToTry = 10;
    const Transform* area = &lens.GetTransform();
    for (int tried = 0; area && tried < ObjectsToTry; ++tried, area = area->Parent()) {
        if (const auto* information = area->FindInChildren<RideLightInformation>())
            return information->Group();
    }
    Log::Error("No light information for this renderer found: {}", lens.Path());
    return -1;
}

std::vector<Lenses> findLenses(const Transform& area, const std::vector<ColorMaterial>& mapping)
{
    std::vector<Lenses> groups;
    for (Renderer* renderer : area.FindAllInChildren<Renderer>(Include::Inactive)) {
        // A renderer counts as a lens if it wears at least one mapped material. Others are skipped
        // before the search for a group, which could log an error for them.
        const auto isWorn = [&](const ColorMaterial& entry) { return Contains(renderer->Materials(), entry.material); };
        if (std::ranges::none_of(mapping, isWorn))
            continue;
        const int group = spotlightGroupOf(*renderer);
        const auto known = std::ranges::find(groups, group, &Lenses::group);
        (known != groups.end() ? *known : groups.emplace_back(Lenses{group, {}})).renderers.emplace_back(renderer);
    }
    return groups;
}

} // namespace

void ColorMaterial::Describe(Fields<ColorMaterial>& fields)
{
    fields.Required("colorName", &ColorMaterial::colorName);
    fields.Required("material", &ColorMaterial::material);
}

std::shared_ptr<Material> RideSpotlightGoupFloodlightMaterials::MaterialFor(Color color) const
{
    const auto name = RideSpotlightColors::NameForColor(color);
    const auto entry = std::ranges::find_if(colorMapping, [&](const auto& lens) { return lens.colorName == name; });
    return entry != colorMapping.end() ? entry->material : nullptr;
}

void RideSpotlightGoupFloodlightMaterials::OnEnable()
{
    // The source is kept once found, so enabling again only renews the subscription that OnDisable
    // ended.
    if (!events)
        events = FindInParents<ISpotlightsEvents>();
    if (!events)
        return Log::Error("{} has floodlights, but no RideLightsController above it", Path());
    events->OnColorChanged.Subscribe(this, &RideSpotlightGoupFloodlightMaterials::showColor);
    events->OnStateChanged.Subscribe(this, &RideSpotlightGoupFloodlightMaterials::showState);
}

void RideSpotlightGoupFloodlightMaterials::OnDisable()
{
    if (!events)
        return;
    events->OnColorChanged.Unsubscribe(this);
    events->OnStateChanged.Unsubscribe(this);
}

void RideSpotlightGoupFloodlightMaterials::showColor(int group, Color color)
{
    if (group != groupResponsibleFor)
        return;
    // A colour without a lens leaves null here, which equals no lens material, so showState turns
    // them all dark.
    lastSetColorMapping = MaterialFor(color);
    if (lastSetColorMapping)
        lastSetColorMapping->SetColor(CachedShaderIds::Color, color);
    showState(group, true);
}

void RideSpotlightGoupFloodlightMaterials::showState(int group, bool on)
{
    if (group != groupResponsibleFor)
        return;
    // Say there are red and green lenses and red was set last: on gives red 1 and green 0, off
    // gives both 0.
    for (const ColorMaterial& lens : colorMapping)
        lens.material->SetFloat(CachedShaderIds::EmissionGain, on && lens.material == lastSetColorMapping ? 1 : 0);
}

void CreateRideFloodlightMaterialsAccordingToSpotlights::Describe(
    Fields<CreateRideFloodlightMaterialsAccordingToSpotlights>& fields)
{
    fields.Required("colorMapping", &CreateRideFloodlightMaterialsAccordingToSpotlights::colorMapping);
    fields.Optional("searchArea", &CreateRideFloodlightMaterialsAccordingToSpotlights::searchArea);
}

void CreateRideFloodlightMaterialsAccordingToSpotlights::OnStart()
{
    for (const Lenses& lenses : findLenses(searchArea ? *searchArea : GetTransform(), colorMapping)) {
        // Without copies of its own, one group's glow would show on another group's lenses that
        // wear the same material.
        std::vector<ColorMaterial> copies = colorMapping;
        for (ColorMaterial& copy : copies)
            copy.material = MaterialExlusifier::ExlusiveInstanceForRenderers(copy.material, lenses.renderers);

        auto& follower = GetObject().Add<RideSpotlightGoupFloodlightMaterials>();
        follower.SetGroupResponsibleFor(lenses.group);
        follower.SetColorMapping(std::move(copies));
    }
}
