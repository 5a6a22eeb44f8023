#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

/// How the riders of one kind of ride react to it.
class RideExcitementParameter : public engine::Asset {
public:
    static void Describe(engine::Fields<RideExcitementParameter>& fields)
    {
        fields.Optional("MoveableFeet", &RideExcitementParameter::MoveableFeet);
        fields.Optional("RotationChangeSensitivity", &RideExcitementParameter::RotationChangeSensitivity);
        fields.Optional("PositionChangeSensitivity", &RideExcitementParameter::PositionChangeSensitivity);
        fields.Optional("AnimationBlacklist", &RideExcitementParameter::AnimationBlacklist);
    }

    /// Legs hang free.
    bool MoveableFeet = false;
    /// Excitement for each degree and each metre of one frame. Cheering begins above 30, and is wild above 70.
    float RotationChangeSensitivity = 20;
    float PositionChangeSensitivity = 20;
    /// Cheers for which there is no room.
    std::vector<int> AnimationBlacklist;
};

/// Sits on a ride, above its seats.
class RideExcitementParameterController : public engine::Component {
public:
    static void Describe(engine::Fields<RideExcitementParameterController>& fields)
    {
        fields.Optional("rideExcitementParameter", &RideExcitementParameterController::rideExcitementParameter);
    }

    std::shared_ptr<RideExcitementParameter> rideExcitementParameter = std::make_shared<RideExcitementParameter>();
};
