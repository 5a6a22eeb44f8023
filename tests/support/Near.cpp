/*
 * Compares vectors and rotations within a tolerance, and prints the values in a readable form when
 * they differ. The message is part of the result, so a plain EXPECT_TRUE shows both sides.
 */
#include "support/Near.h"

#include <fmt/core.h>

void engine::PrintTo(const Vector2& v, std::ostream* out)
{
    *out << fmt::format("({}, {})", v.x, v.y);
}

void engine::PrintTo(const Vector3& v, std::ostream* out)
{
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

void engine::PrintTo(const Color& color, std::ostream* out)
{
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance)
{
    // A distance of exactly the tolerance passes; a NaN fails, as it compares false.
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

testing::AssertionResult NearRotation(engine::Quaternion actual, engine::Quaternion expected, float degrees)
{
    // The angle between the rotations decides. Euler angles serve the message alone, as different
    // ones can describe the same rotation.
    if (Angle(actual, expected) <= degrees)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual.EulerAngles()) << " is not within " << degrees
                                       << " degrees of " << testing::PrintToString(expected.EulerAngles());
}
