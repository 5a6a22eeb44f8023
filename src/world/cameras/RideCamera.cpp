/*
 * Finds a ride camera's engine camera on first use, and computes its sort key.
 */
#include "world/cameras/RideCamera.h"

engine::Camera* AbstractRideCamera::Camera()
{
    if (!cam)
        cam = FindInChildren<engine::Camera>(engine::Include::Inactive);
    return cam;
}

void RideCamera::Describe(engine::Fields<RideCamera>& fields)
{
    fields.Optional("type", &RideCamera::type);
    fields.Optional("order", &RideCamera::order);
}

int RideCamera::Order() const
{
    // Indexed by RideCameraType, so both must keep the same order: Technical with order 5 gives
    // 405.
    constexpr std::array OffsetByType{500, 300, 200, 0, 100, 400, -100};
    return order + OffsetByType[static_cast<std::size_t>(type)];
}
