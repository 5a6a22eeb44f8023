/*
 * Turns copies of a button template into ride buttons through SetUpButton, which fills in the name
 * and picture and ties the click to a teleporter. The overview generator does this for the whole
 * ride list with its own teleporter. The baker makes one copy and hands its ride to the
 * RideButtonGenerator on it, which looks for a teleporter among the loaded components.
 */
#include "flow/ingame/RideButtons.h"

#include "engine/scene/Search.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/ingame/RideTeleporter.h"

#include <algorithm>

using namespace engine;

namespace {

void SetUpButton(const Object& object, const RideMeta& ride, RideTeleporter* teleporter)
{
    if (auto* text = object.FindInChildren<ui::Text>())
        text->SetText(ride->RideName());
    const Refs<ui::Image> images = object.FindAllInChildren<ui::Image>();
    const auto preview = std::ranges::find_if(images, [](ui::Image* image) { return image->Name() == "preview"; });
    if (preview != images.end())
        (*preview)->SetSprite(ride->PreviewImage());

    auto* button = object.FindComponent<ui::Button>();
    // By now the name and picture are set, so a copy that fails here still shows its ride but gets
    // no click handler.
    if (!button || !teleporter)
        return Log::Warning("{} is no button, or finds no teleporter", object.Path());
    // The teleporter is the key of the subscription. Setting the same button up again therefore
    // replaces the handler, where a second one would ask for two teleports on one click.
    button->OnClick.Unsubscribe(teleporter);
    button->OnClick.Subscribe(teleporter, [teleporter, ride] { teleporter->TeleportPlayerToRide(ride); });
}

} // namespace

void RideOverviewGenerator::Describe(Fields<RideOverviewGenerator>& fields)
{
    fields.Required("buttonTemplate", &RideOverviewGenerator::buttonTemplate);
    fields.Required("teleporter", &RideOverviewGenerator::teleporter);
}

void RideOverviewGenerator::OnStart()
{
    for (const RideMeta& ride : RideMetaObjectList::Load())
        SetUpButton(Instantiate(*buttonTemplate, &GetTransform()), ride, teleporter);
}

void RideButtonGenerator::Describe(Fields<RideButtonGenerator>& fields)
{
    fields.Optional("rideObject", &RideButtonGenerator::rideObject);
}

void RideButtonGenerator::GenerateButton(RideMeta obj)
{
    rideObject = std::move(obj);
    SetUpAll();
}

void RideButtonGenerator::SetUpAll()
{
    if (rideObject)
        SetUpButton(GetObject(), rideObject, FindLoaded<RideTeleporter>());
}

void RideButtonBaker::Describe(Fields<RideButtonBaker>& fields)
{
    fields.Required("buttonTemplate", &RideButtonBaker::buttonTemplate);
    fields.Required("rideObject", &RideButtonBaker::rideObject);
}

void RideButtonBaker::OnStart()
{
    GetObject().SetName(rideObject->RideName() + " Button");
    Object& button = Instantiate(*buttonTemplate, GetTransform().Position(), Quaternion(), &GetTransform());
    button.FindComponent<RideButtonGenerator>()->GenerateButton(rideObject);
}
