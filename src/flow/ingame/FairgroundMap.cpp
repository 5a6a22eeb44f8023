/*
 * Converts positions in the fairground into positions on the map's picture, and uses that to place
 * the player's arrow and scroll the map to it. LevelToMapLocation works out its scale once at the
 * start; PlayerMapLocation finds it and the player at its own start, then does its work each time
 * the tab opens. The arrow does not follow the player while the tab stays open.
 */
#include "flow/ingame/FairgroundMap.h"

#include "engine/scene/Search.h"
#include "engine/ui/controls/ScrollView.h"
#include "interface/hud/tabs/TabItem.h"
#include "world/player/MZ8Player.h"

using namespace engine;

namespace {

/// The scroll position that brings a point as near to the middle of the view as it can come.
float ScrollPositionOf(float point, float view, float content)
{
    // For a point at 600 in a view of 400 and a content of 1000 this is (600 - 200) / 600, about
    // 0.67. Points near an edge are clamped to 0 or 1. Content that fits the view cannot scroll,
    // and would make the divisor zero or negative.
    return content > view ? Clamp01((point - view / 2) / (content - view)) : 0;
}

} // namespace

void LevelToMapLocation::Describe(Fields<LevelToMapLocation>& fields)
{
    fields.Optional("tileSize", &LevelToMapLocation::tileSize);
    fields.Optional("gridWidth", &LevelToMapLocation::gridWidth);
    fields.Optional("offset", &LevelToMapLocation::offset);
}

void LevelToMapLocation::OnStart()
{
    const float gridSizeX = static_cast<float>(tileSize) * static_cast<float>(gridWidth);
    const float mapWidth = ui::RectOf(*this).Width();
    // Units of the picture per metre: 10 tiles of 120 metres on a picture 600 wide give 0.5. A
    // grid width left at 0 gives 0, which puts every position at the corner.
    multiplier = gridSizeX != 0 ? mapWidth / gridSizeX : 0;
}

Vector3 LevelToMapLocation::levelToMapPosition(Vector3 position) const
{
    // The level's z becomes the picture's y; height is dropped. The same scale serves both axes.
    return {std::abs(offset.x - position.x) * multiplier, std::abs(offset.y - position.z) * multiplier, 0};
}

void PlayerMapLocation::Describe(Fields<PlayerMapLocation>& fields)
{
    fields.Required("parentTab", &PlayerMapLocation::parentTab);
    fields.Required("playerIcon", &PlayerMapLocation::playerIcon);
    fields.Required("viewPort", &PlayerMapLocation::viewPort);
}

void PlayerMapLocation::OnEnable()
{
    parentTab->OnTabStateChanged.Subscribe(this, [this](bool opened) {
        Log::Info("Tab state is changed");
        // Both references are empty until OnStart has found them, and the tab may open before
        // that.
        if (opened && player && location)
            placeArrow();
    });
}

void PlayerMapLocation::OnStart()
{
    player = FindLoaded<MZ8Player>(Include::Inactive);
    location = FindLoaded<LevelToMapLocation>();
    // There is no one to show on the map, so the component removes itself.
    if (!player)
        Destroy(this);
}

void PlayerMapLocation::OnDisable()
{
    if (parentTab)
        parentTab->OnTabStateChanged.Unsubscribe(this);
}

void PlayerMapLocation::placeArrow()
{
    const Vector3 arrow = location->levelToMapPosition(player->GetTransform().Position());
    playerIcon->SetLocalPosition({arrow.x, arrow.y});
    // A player with a yaw of 0 gives 180, which turns the arrow from down to up; a yaw of 90 gives
    // 90.
    playerIcon->GetTransform().SetEulerAngles({0, 0, 180 - player->GetTransform().EulerAngles().y});

    const Vector2 view = viewPort->Size();
    const Vector2 map = ui::RectOf(*this).Size();
    if (auto* scroll = FindInParents<ui::ScrollView>())
        scroll->SetNormalizedPosition(
            {ScrollPositionOf(arrow.x, view.x, map.x), ScrollPositionOf(arrow.y, view.y, map.y)});
}
