/*
 * Places each ride on its own, switches through all its cameras and checks the view each one
 * gives. After a switch the scene must hold a single camera, which must also be the main one, and
 * its eye must be free of obstacles.
 */
#include "engine/content/ContentFiles.h"
#include "engine/physics/Casts.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"
#include "world/cameras/RideCameraChange.h"
#include "world/screen/MainCameraReference.h"

#include <set>

using namespace engine;

namespace {

using RideCameraKit = SceneTest;

TEST_F(RideCameraKit, EveryRideHasEveryKindOfCameraJustOnceAboveTheGroundAndClearOfWalls)
{
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua")) {
        SCOPED_TRACE(file.stem());
        Restart();
        // Turned by 70 degrees, the ride shares no horizontal axis with the world.
        Load(fmt::format("return {{ (require('kit.rides').place('{}', {{ rotation = {{ 0, 70, 0 }} }})) }}",
                         file.stem().string()));
        Step(3);
        rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>());

        RideCameraChange& change = Get<RideCameraChange>();
        std::set<RideCamera::RideCameraType> kinds;
        std::set<std::string> names;
        for (RideCamera* camera : change.AllRideCameras()) {
            change.ActivateRideCamera(camera);
            // A few frames let the switch take effect before the main camera is read.
            Step(3);
            kinds.insert(camera->Type());
            EXPECT_TRUE(names.insert(camera->Name()).second) << camera->Name() << " was cloned";
            EXPECT_EQ(FindAllLoaded<Camera>().size(), 1u);
            ASSERT_EQ(MainCameraReference::MainCamera(), camera->Camera());

            const Vector3 eye = MainCameraReference::MainCameraTransform()->Position();
            Refs<Collider> touched;
            Physics::OverlapSphere(eye, 0.05f, touched);
            // Colliders that belong to a body are left out, so what remains is the scenery that
            // has none.
            std::erase_if(touched, [](Collider* collider) { return collider->Body() != nullptr; });
            EXPECT_TRUE(eye.y > 0.5f && touched.empty()) << camera->Name();
        }
        EXPECT_EQ(kinds.size(), 7u);
    }
}

} // namespace
