#pragma once

#include "engine/scene/Component.h"

#include <gtest/gtest.h>

/// The names of the files in content/rides/, for the tests that run over every ride.
std::vector<std::string> RideNames();

/// Names such a test after its ride.
inline std::string NamedAfterRide(const testing::TestParamInfo<std::string>& ride)
{
    return ride.param;
}

/// Every seat has a finite pose, in which its rider's head, hip and feet are above the ground and touch no floor or
/// obstacle.
testing::AssertionResult RidersAreSafe(const engine::Refs<engine::Object>& seats);
