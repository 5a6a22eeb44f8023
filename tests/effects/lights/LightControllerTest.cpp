/*
 * Checks how a LightController fades, switches and strobes three lights, by reading their colours
 * and enabled flags after set amounts of simulated time.
 */
#include "effects/lights/LightController.h"

#include "support/SceneTest.h"

using namespace engine;

namespace {

class LightControllerTest : public SceneTest {
protected:
    LightControllerTest()
    {
        // One Lua table serves as the object's components and as the controller's spots. The first
        // light is authored off, so the initial "111" shows that it gets switched on.
        Load(R"(
            local spots = { Light { enabled = false }, Light {}, Light {} }
            return { Object "Lamps" { spots, LightController { spots = spots } } })");
        controller = Get<LightController>();
        lights = controller->FindComponents<Light>();
    }

    Vector3 rgb(int light) const { return {lights[light]->color.r, lights[light]->color.g, lights[light]->color.b}; }
    std::string lit() const
    {
        return fmt::format("{:d}{:d}{:d}", lights[0]->IsEnabled(), lights[1]->IsEnabled(), lights[2]->IsEnabled());
    }

    Ref<LightController> controller;
    Refs<Light> lights;
};

TEST_F(LightControllerTest, SoftFadingRunsEachLightAColourAheadAndHardFadingTakesTwiceAsLong)
{
    EXPECT_EQ(lit(), "111");
    RunFor(0.1f + 0.5f);
    // 0.65 is the mean of 1 and 0.3, the strong and the weak parts of the colours.
    EXPECT_TRUE(Near(rgb(0), {0.65f, 0.65f, 0.3f}, 0.04f)) << "half way from red to green";
    EXPECT_TRUE(Near(rgb(1), {0.3f, 0.65f, 0.65f}, 0.04f));

    controller->activateFading(true);
    RunFor(0.8f);
    EXPECT_TRUE(Near(rgb(2), {1, 0.3f, 0.3f}));
    RunFor(2);
    EXPECT_TRUE(Near(rgb(2), {0.3f, 1, 0.3f}));

    controller->disableLights();
    controller->chooseColor(5);
    EXPECT_EQ(lit(), "111");
    EXPECT_TRUE(Near(rgb(0), {0.3f, 1, 0.3f}));
}

TEST_F(LightControllerTest, TheStrobeModeSendsOneWhiteLightRound)
{
    controller->SetStrobeMode(true);
    // Half a slot of 0.1 s, so that each check falls well away from the frame on which the light
    // moves on.
    RunFor(0.05f, 0.005f);
    for (const char* expected : {"010", "001", "100", "010"}) {
        EXPECT_EQ(lit(), expected);
        RunFor(0.1f, 0.005f);
    }
    EXPECT_EQ(controller->getColor(), Color::White);
    controller->SetStrobeMode(false);
    EXPECT_EQ(lit(), "111");
}

} // namespace
