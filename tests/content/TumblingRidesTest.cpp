/*
 * Starts the automatic program of a ride and watches its hinges until enough gondolas have gone
 * over, or the time is up.
 */
#include "engine/physics/HingeJoint.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

/// Rides whose gondolas are thrown over only by their balance, which a small change of weight or speed upsets.
class TumblingRide : public SceneTest, public testing::WithParamInterface<std::string> {};

TEST_P(TumblingRide, ItsProgramTurnsTheRidersHeadOverHeels)
{
    Load(fmt::format(R"(return (require "kit.showroom" "{}"))", GetParam()));
    RunFor(1);
    const auto hinges = Get<AbstractRideAutomatic>().FindAllInChildren<HingeJoint>();
    std::vector<float> lastAngles(hinges.size());
    std::size_t flips = 0;
    // A jump of more than 180 degrees between two calls is taken as a wrap of the angle: 175 to
    // -178 differs by 353. The flips of all hinges go into one sum, which has to exceed their
    // number.
    const auto hasOneFlipForEach = [&] {
        for (std::size_t i = 0; i < hinges.size(); ++i)
            flips += std::abs(hinges[i]->Angle() - std::exchange(lastAngles[i], hinges[i]->Angle())) > 180;
        return flips > hinges.size();
    };

    Get<AbstractRideAutomatic>().StartAutomatic();
    EXPECT_TRUE(RunUntil(hasOneFlipForEach, 80, 1.0f / 30)) << flips << " flips";
}

INSTANTIATE_TEST_SUITE_P(Content, TumblingRide, testing::Values("tumbler", "moonwheel"),
                         [](const auto& ride) { return ride.param; });

} // namespace
