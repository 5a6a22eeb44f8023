/*
 * Reads the walking fairground's rides from content, leaving each preview picture unloaded until
 * it is asked for.
 */
#include "flow/rides/RideMetaObject.h"

#include "engine/scene/Assets.h"

using namespace engine;

void RideMetaObject::Describe(Fields<RideMetaObject>& fields)
{
    fields.Required("spawnPosition", &RideMetaObject::spawnPosition);
    fields.Optional("spawnRotation", &RideMetaObject::spawnRotation);
    fields.Required("rideName", &RideMetaObject::rideName);
    fields.Optional("previewImage", &RideMetaObject::previewImage);
}

std::shared_ptr<Sprite> RideMetaObject::PreviewImage() const
{
    // Asks the assets by name at each call; a failed load becomes null, so callers must check.
    return Use<Assets>().Load<Sprite>(previewImage).ValueOr(nullptr);
}

void RideMetaObjectList::Describe(Fields<RideMetaObjectList>& fields)
{
    fields.Items("rideList", &RideMetaObjectList::rideList);
}

std::vector<RideMeta> RideMetaObjectList::Load()
{
    const auto list = LoadAsset<RideMetaObjectList>("rideMetaList");
    // Callers can loop over the result without a check for failure.
    return list ? list->RideList() : std::vector<RideMeta>();
}
