#pragma once

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

/// A ride of the walking fairground, and the place where the player is put in front of it.
class RideMetaObject : public engine::Asset {
public:
    static void Describe(engine::Fields<RideMetaObject>& fields);

    engine::Vector3 SpawnPosition() const { return spawnPosition; }
    /// Degrees of pitch and of yaw.
    engine::Vector2 SpawnRotation() const { return spawnRotation; }
    const std::string& RideName() const { return rideName; }
    /// Null while the picture is missing.
    std::shared_ptr<engine::Sprite> PreviewImage() const;

private:
    engine::Vector3 spawnPosition;
    engine::Vector2 spawnRotation;
    std::string rideName;
    /// By name, since the pictures are rendered from scenes that need this list.
    std::string previewImage;
};

using RideMeta = std::shared_ptr<const RideMetaObject>;

class RideMetaObjectList : public engine::Asset {
public:
    static void Describe(engine::Fields<RideMetaObjectList>& fields);
    /// The rides of the resource "rideMetaList"; none, with an error in the log, when it cannot be read.
    static std::vector<RideMeta> Load();

    const std::vector<RideMeta>& RideList() const { return rideList; }

private:
    std::vector<RideMeta> rideList;
};
