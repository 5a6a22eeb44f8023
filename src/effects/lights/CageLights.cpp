/*
 * Dresses cage glass in the material that the floodlight lens of its group currently uses. At
 * start the controller goes from the ride's root to the hinters and stores each renderer below
 * them with its group and glass slot. After that, each colour announced by RideLightsController
 * looks up the group's follower and puts its material on the stored slots. On and off need no
 * handling here, because the follower sets the emission on that same material.
 */
#include "effects/lights/CageLights.h"

#include "engine/core/Lists.h"
#include "ride/registry/Ride.h"

using namespace engine;

namespace {

int lastSlotNamed(const std::string& name, MaterialSlots materials)
{
    int slot = Count(materials) - 1;
    // Searches from the back, so the last of several matches wins: slots glass, frame, glass give
    // 2. An empty list starts at -1, which becomes 0.
    while (slot > 0 && !(materials[slot] && materials[slot]->AssetName() == name))
        --slot;
    return std::max(slot, 0);
}

} // namespace

void RideSingleCageLightHinter::Describe(Fields<RideSingleCageLightHinter>& fields)
{
    fields.Optional("myGroup", &RideSingleCageLightHinter::myGroup);
}

void RideSingleCageLightController::Describe(Fields<RideSingleCageLightController>& fields)
{
    fields.Required("originalMaterial", &RideSingleCageLightController::originalMaterial);
}

void RideSingleCageLightController::OnStart()
{
    const Transform& root = rides::Ride::RootOf(*this);
    auto* rideLightsController = root.FindComponent<RideLightsController>();
    if (!rideLightsController)
        return Log::Error("{} has cage lights, but no RideLightsController on its ride's root", Path());
    rideLightsController->OnColorChanged.Subscribe(this, &RideSingleCageLightController::showColor);

    for (const RideSingleCageLightHinter* hinter : root.FindAllInChildren<RideSingleCageLightHinter>()) {
        for (Renderer* renderer : hinter->FindAllInChildren<Renderer>()) {
            const int slot = lastSlotNamed(originalMaterial->AssetName(), renderer->Materials());
            glasses.push_back({hinter->MyGroup(), renderer, slot});
        }
    }
}

void RideSingleCageLightController::showColor(int group, Color color)
{
    // The followers are added while their creator starts, so looking for them in OnStart could
    // come too early.
    if (!materialGroups)
        materialGroups = FindComponents<RideSpotlightGoupFloodlightMaterials>();
    const auto lenses = std::ranges::find_if(
        *materialGroups, [group](const auto& each) { return each && each->GroupResponsibleFor() == group; });
    if (lenses == materialGroups->end())
        return;

    const std::shared_ptr<Material> material = (*lenses)->MaterialFor(color);
    for (const Glass& glass : glasses) {
        if (glass.group == group && glass.renderer)
            glass.renderer->SetMaterial(material, glass.slot);
    }
}
