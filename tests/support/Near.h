/*
 * Declares comparisons with a tolerance, and the printers that make their failures readable.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {

// These must stay in the namespace of their types, where googletest finds them through the
// argument.
void PrintTo(const Vector2& v, std::ostream* out);
void PrintTo(const Vector3& v, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

} // namespace engine

/// `EXPECT_TRUE(Near(seat.Position(), {0, 2, 0}));`
testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f);
testing::AssertionResult NearRotation(engine::Quaternion actual, engine::Quaternion expected, float degrees = 0.01f);
