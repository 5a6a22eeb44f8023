#include "engine/render/ShadowVolume.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// From the origin along +z, 60° high and 16:9 wide; the sun's shadows reach 20 m deep. The suns shine low, since
// from above most of these would throw their shadows under the view.
View lookingAhead()
{
    return View({0, 0, 0}, Quaternion::Identity, 60, 0.5f, 1000, {0, 0, 1280, 720});
}

const Bounds Beyond = Bounds::Around({0, 6, 40}, Vector3::One);
const Bounds Behind = Bounds::Around({0, 3, -10}, Vector3::One);
const Bounds Beside = Bounds::Around({30, 0, 10}, Vector3::One);
const Bounds Inside = Bounds::Around({0, 0, 10}, Vector3::One);

/// Where the light comes from: the direction in which a sun shines, or where a lamp stands.
struct Case {
    const char* name;
    Vector3 light;
    Bounds box;
    bool kept;
};

} // namespace

TEST(ShadowReachTest, ASunKeepsWhatCanThrowAShadowIntoTheView)
{
    const View view = lookingAhead();
    for (const Case& test : std::initializer_list<Case>{
             {"in view", {0, -1, 1}, Inside, true},
             {"behind, sun behind", Vector3{0, -0.3f, 1}.Normalized(), Behind, true},
             {"beyond, sun behind", Vector3{0, -0.3f, 1}.Normalized(), Beyond, false},
             {"beyond, sun ahead", Vector3{0, -0.3f, -1}.Normalized(), Beyond, true},
             {"behind, sun ahead", Vector3{0, -0.3f, -1}.Normalized(), Behind, false},
             {"beside, sun from that side", Vector3{-1, -0.1f, 0}.Normalized(), Beside, true},
             {"beside, sun from the other side", Vector3{1, -0.1f, 0}.Normalized(), Beside, false},
             {"above, beside and behind, shadow passing by", Vector3{0, -1, 1}.Normalized(),
              Bounds::Around({30, 20, -5}, Vector3::One), false},
         })
        EXPECT_EQ(ShadowReach(view, 0.5f, 20, {-test.light.x, -test.light.y, -test.light.z, 0}).Intersects(test.box),
                  test.kept)
            << test.name;
}

TEST(ShadowReachTest, ALampKeepsWhatLiesBetweenItAndTheView)
{
    const View view = lookingAhead();
    for (const Case& test : std::initializer_list<Case>{
             {"in view", {0, 5, 30}, Inside, true},
             {"between a lamp behind and the view", {0, 0, -30}, Behind, true},
             {"behind the view, lamp ahead", {0, 0, 30}, Behind, false},
             {"beside, lamp beyond it", {60, 0, 10}, Beside, true},
             {"beside, lamp in view", {0, 0, 10}, Beside, false},
         })
        EXPECT_EQ(ShadowReach(view, 0.5f, 1000, {test.light.x, test.light.y, test.light.z, 1}).Intersects(test.box),
                  test.kept)
            << test.name;
}
