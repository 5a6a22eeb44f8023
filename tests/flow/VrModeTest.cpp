/*
 * Loads the same ride scene without and with a request for virtual reality and compares what is
 * left. With the request, the tagged, listed and named objects disappear and the display scene is
 * not loaded; without it they stay and the manager itself goes. The request is a static setting,
 * made before the scene loads.
 */
#include "engine/presentation/VirtualReality.h"
#include "engine/scene/Scenes.h"
#include "flow/loading/Loader.h"
#include "flow/vr/MZ8_VRModeManager.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

using VrModeTest = SceneTest;

TEST_F(VrModeTest, OnlyARequestedExperienceClearsTheSceneAndUnloadsTheDisplay)
{
    for (const bool requested : {false, true}) {
        Restart();
        MZ8_VRModeManager::SetUseVrMode(requested);
        DefineFile("scenes/GUI.lua", "return {}");
        // "Absent" matches no object, so a name that finds nothing has to be harmless.
        Load(R"(return { Object "Ride" { Ride {},
            Object "Desk" { tag = "pult" }, Object "Listed" {}, Object "Named" {},
            Object "Manager" { MZ8_VRModeManager { objectsToDestroyInVR = { "../Listed" },
                objectNamesToDestroy = { "Named", "Absent" } } },
            StartLoadingLevel { levelNameToLoad = "GUI", additive = true } } })");
        RunFor(2);

        EXPECT_FALSE(FullLoader::Instance().IsBusy());
        EXPECT_EQ(Use<VirtualReality>().enabled, requested);
        EXPECT_EQ(Use<Scenes>().IsLoaded("GUI"), !requested);
        for (const char* name : {"Desk", "Listed", "Named"})
            EXPECT_EQ(FindObject(name) == nullptr, requested) << name;
        // The round with the request comes last, so the manager is still there for the calls after
        // the loop.
        ASSERT_EQ(FindObject("Manager") != nullptr, requested);
    }
    Get<MZ8_VRModeManager>().NextCamera();
    Get<MZ8_VRModeManager>().StartExperience();
    // A second start must not warn again: one warning is expected for both calls.
    Get<MZ8_VRModeManager>().StartExperience();
    EXPECT_EQ(log.TakeWarnings("no automatic program"), 1);
}

} // namespace
