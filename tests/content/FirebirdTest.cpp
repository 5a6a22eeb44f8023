/*
 * Drives the firebird's lever and loop switch by hand and watches the arm's up vector, where a y
 * below -0.99 means within about 8 degrees of upside down.
 */
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/elements/MotorRideElement.h"
#include "support/SceneTest.h"

namespace {

TEST_F(SceneTest, FirebirdLoopsOnlyFromAFullSwingAndKeepsItUpUntilTheLoopIsSwitchedOff)
{
    constexpr float LongFrame = 1.0f / 20;
    Load(R"(return { (require("kit.rides").place("firebird")) })");
    RunFor(1);
    const auto& arm = Get<rides::MotorRideElement>("Bird");
    auto& lever = Get<rides::SimpleFloatValueProvider>("Bird");
    auto& loop = Get<rides::SimpleBoolValueProvider>("Loop");
    const auto loopsWithin = [&](float seconds) {
        return RunUntil([&] { return arm.GetTransform().Up().y < -0.99f; }, seconds, LongFrame);
    };
    Get<AbstractRideAutomatic>().StartAutomatic();
    RunFor(1);
    // From here the automatic program no longer works the controls, so the inputs below decide the
    // swing.
    Get<AbstractRideAutomatic>().LeaveAutomaticProgram();

    loop.SetInputValue(true);
    lever.SetInputValue(0.8f);
    EXPECT_FALSE(loopsWithin(30));
    lever.SetInputValue(1);
    EXPECT_TRUE(loopsWithin(20));
    lever.SetInputValue(0);
    // 400 frames of 1/20 s are 20 s with the lever at zero, long enough for a swing without drive
    // to die down.
    Step(400, LongFrame);
    EXPECT_TRUE(loopsWithin(10));

    loop.SetInputValue(false);
    ASSERT_TRUE(RunUntil([&] { return arm.CurrentRelativeValue() == 0; }, 20, LongFrame));
    // 160 frames make 8 s.
    for (int frame = 0; frame < 160; ++frame, Step(1, LongFrame))
        ASSERT_GT(arm.GetTransform().Up().y, 0.995f) << "the podium may rise now";
}

} // namespace
