#pragma once

#include "engine/ui/layout/Rect.h"

class MZ8Player;
class TabItem;

/// On the map's picture, whose width stands for the width of the fairground's grid.
class LevelToMapLocation : public engine::Component {
public:
    static void Describe(engine::Fields<LevelToMapLocation>& fields);

    /// Units of the picture from its corner.
    engine::Vector3 levelToMapPosition(engine::Vector3 position) const;

protected:
    void OnStart() override;

private:
    /// Metres, and tiles.
    int tileSize = 120;
    int gridWidth = 0;
    /// The fairground's x and z at the map's corner.
    engine::Vector2 offset;

    float multiplier = 0;
};

/// On the content of the map's scroll view: each time the map's tab opens, it puts the arrow where the player stands
/// and scrolls there. Unturned, the arrow points down.
class PlayerMapLocation : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerMapLocation>& fields);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void placeArrow();

    engine::Ref<TabItem> parentTab;
    engine::Ref<engine::ui::Rect> playerIcon;
    engine::Ref<engine::ui::Rect> viewPort;

    engine::Ref<LevelToMapLocation> location;
    engine::Ref<MZ8Player> player;
};
