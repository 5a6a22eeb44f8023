/*
 * Checks rotations, matrices, damping and colours against values worked out by hand. Where several
 * answers describe the same thing, as with Euler angles at the poles, the rotations are compared
 * and not the numbers. Degenerate input, such as a zero direction or a zero scale, has to give a
 * usable result.
 */
#include "engine/math/Shapes.h"
#include "support/Near.h"

using namespace engine;

TEST(Rotation, EulerAnglesApplyZThenXThenYInLeftHandedAxes)
{
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Right, Vector3::Up));
    EXPECT_TRUE(NearRotation(Quaternion::Euler(20, 30, 40), Quaternion::AngleAxis(30, Vector3::Up) *
                                                                Quaternion::AngleAxis(20, Vector3::Right) *
                                                                Quaternion::AngleAxis(40, Vector3::Forward)));
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurnAndSurviveThePoles)
{
    // Angles come back between 0 and 360: -20 as 340, -30 as 330, 400 as 40.
    EXPECT_TRUE(Near(Quaternion::Euler(-20, -30, 400).EulerAngles(), {340, 330, 40}, 0.001f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 360, 0).EulerAngles(), {0, 0, 0}, 0.001f));
    for (const Vector3 angles : {Vector3{90, 25, 10}, {-90, 25, 10}, {120, 5, 200}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_TRUE(NearRotation(Quaternion::Euler(rotation.EulerAngles()), rotation));
    }
}

TEST(Rotation, LookingAnywhereGivesAProperRotation)
{
    for (const Vector3 direction : {Vector3::Up, Vector3::Down, Vector3::Back, Vector3{-3, 1, -2}, Vector3{1, -5, -1}})
        for (const Vector3 up : {Vector3::Up, Vector3::Down})
            EXPECT_TRUE(Near(Quaternion::LookRotation(direction, up) * Vector3::Forward, direction.Normalized()));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_TRUE(Near(Quaternion::FromTo(Vector3::Up, Vector3::Down) * Vector3::Up, Vector3::Down));
}

TEST(Rotation, InterpolationTakesTheShortWay)
{
    // From 340 to 60 the short way is 80 degrees; a quarter of it is 20, which ends at 360, the
    // identity.
    EXPECT_TRUE(NearRotation(Slerp(Quaternion::Euler(0, 340, 0), Quaternion::Euler(0, 60, 0), 0.25f), {}));
    EXPECT_FLOAT_EQ(DeltaAngle(359, 1), 2);
}

TEST(Matrix, InverseUndoesATransformAndAProjection)
{
    const Matrix4 model = Matrix4::Compose({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 3, 4});
    // Scaling gives {0, 3, 4}, the turn {4, 3, 0} and the shift {5, 5, 3}; another order gives
    // another point.
    EXPECT_TRUE(Near(model.TransformPoint({0, 1, 1}), {5, 5, 3}));
    EXPECT_TRUE(Near(model.Inverse().TransformPoint({5, 5, 3}), {0, 1, 1}));

    const Matrix4 lens = Matrix4::Perspective(90, 2, 1, 10);
    // With 90 degrees of height and twice the width, the view at depth 10 reaches 10 up and 20
    // sideways. Depth runs from -1 at the near plane to 1 at the far one.
    EXPECT_TRUE(Near(lens.ProjectPoint({20, 10, 10}), {1, 1, 1}));
    EXPECT_TRUE(Near(lens.Inverse().ProjectPoint({-1, 1, -1}), {-2, 1, 1}));
    EXPECT_TRUE(Matrix4::Compose({}, {}, Vector3::Zero).Inverse().TransformPoint(Vector3::One).IsFinite());
}

TEST(Scalar, SmoothDampLandsExactlyAndNeverOvershoots)
{
    float value = 0;
    float velocity = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // The fourth argument shrinks with the distance left and is 0 once the value has arrived.
        const float next = SmoothDamp(value, 1, velocity, 1 - value, 1.0f / 60);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 1);
        value = next;
    }
    EXPECT_EQ(value, 1);
}

TEST(Color, ConvertsToAndFromHexAndHsv)
{
    EXPECT_EQ(Color::Parse("#FF8000"), Color::FromBytes(255, 128, 0));
    EXPECT_EQ(Color::Parse("#10203040")->ToHex(), "10203040");
    EXPECT_FALSE(Color::Parse("#12345G"));
    EXPECT_EQ(Color::FromHsv(0.5f, 1, 1), Color::Cyan);
    // The largest part is 0.5 and the smallest 0.25, so saturation is 0.25 / 0.5; blue lies at 240
    // of 360 degrees.
    EXPECT_TRUE(Near(Color{0.25f, 0.25f, 0.5f}.ToHsv(), {2.0f / 3, 0.5f, 0.5f}));
}
