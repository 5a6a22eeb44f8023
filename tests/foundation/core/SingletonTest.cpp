/*
 * Checks how singleton components come into being, which of them outlive a scene change, and how
 * the update manager runs its lists. The persistent Keeper is compared with UpdateManager, which
 * ends with its scene. Scene changes go through changeScene, so that teardown and loading take
 * their normal course.
 */
#include "engine/scene/Scenes.h"
#include "foundation/core/Markers.h"
#include "foundation/core/UpdateManager.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class Keeper : public SingletonComponent<Keeper> {};

// Asks for singletons at the two awkward moments: on waking, when placed ones may not have woken
// yet, and while its scene is being torn down.
class Asker : public Component {
protected:
    void OnWake() override { Keeper::Instance(); }
    void OnDestroy() override { UpdateManager::Instance(); }
};

// Writes its letter for an update and a dot for a fixed update, so that the journal shows the
// order of the calls.
struct Loop : Tracked, IUpdateLoop, IFixedUpdateLoop {
    Loop(std::string& journal, char name) : journal(journal), name(name) {}
    void DoUpdate() override
    {
        journal += name;
        // The action is emptied before it is called, so it runs a single time even though the loop
        // stays in the list.
        if (once)
            std::exchange(once, nullptr)();
    }
    void DoFixedUpdate() override { journal += '.'; }

    std::string& journal;
    char name;
    std::function<void()> once;
};

class SingletonTest : public SceneTest {
protected:
    SingletonTest() { Register<Keeper, Asker>(); }

    void changeScene()
    {
        DefineFile("scenes/Next.lua", "return { Object 'Next' {} }");
        ASSERT_TRUE(Use<Scenes>().LoadNow("Next"));
        Step();
    }
};

TEST_F(SingletonTest, OneIsMadeOnDemandAndOnlyAPersistentOneOutlivesTheScene)
{
    EXPECT_EQ(Keeper::Existing(), nullptr);
    // References are kept instead of plain pointers, as they can still be tested after the objects
    // are destroyed.
    const Ref keeper = &Keeper::Instance();
    const Ref manager = &UpdateManager::Instance();
    EXPECT_EQ(keeper->Path(), "[Keeper] (Singleton)");
    EXPECT_EQ(&Keeper::Instance(), keeper);

    changeScene();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(manager);
}

TEST_F(SingletonTest, TheFirstPlacedOneStaysEvenWhenAskedForBeforeItIsEnabled)
{
    Load(R"(return { Object "Early" { Asker {} },
                     Object "Holder" { Object "First" { Keeper {} } },
                     Object "Second" { Keeper {} } })");
    Step();
    // The path has no "Holder/" in front: the instance was moved to the top level, where it can
    // outlive its scene.
    EXPECT_EQ(Keeper::Instance().Path(), "First");
    // The surplus component is removed, but its object stays, or Get would not find it.
    EXPECT_EQ(Get("Second").FindComponent<Keeper>(), nullptr);

    changeScene();
    EXPECT_EQ(Keeper::Instance().Path(), "First");
    EXPECT_EQ(UpdateManager::Existing(), nullptr) << "one made during the teardown must not live on";
}

TEST_F(SingletonTest, OfTheMarkersOnlyTheSingletonOutlivesItsScene)
{
    Load(R"(return { Object "Lasting" { TrackingInit {} },
                     Object "Agree" { Button {}, TriggerConsent { button = "." }, Scaler {} } })");
    EXPECT_EQ(Get<TriggerConsent>().button, &Get<ui::Button>("Agree"));
    changeScene();
    EXPECT_EQ(TrackingInit::Instance().Path(), "Lasting");
    EXPECT_EQ(FindLoaded<Scaler>(), nullptr);
}

TEST_F(SingletonTest, ADisabledInstanceGivesWayToANewOne)
{
    Keeper& first = Keeper::Instance();
    first.SetEnabled(false);
    EXPECT_NE(&Keeper::Instance(), &first);
}

TEST_F(SingletonTest, UpdateListsRunInOrderAndTakeChangesDuringAPass)
{
    std::string journal;
    Loop a(journal, 'a'), b(journal, 'b'), c(journal, 'c');
    UpdateManager& manager = UpdateManager::Instance();
    // An entry may be listed twice and then runs twice. Removing an unknown one does nothing, and
    // the one that is destroyed while listed drops out by itself.
    for (Loop* loop : {&a, &b, &a})
        manager.AddUpdate(*loop);
    manager.RemoveUpdate(c);
    {
        Loop gone(journal, 'x');
        manager.AddUpdate(gone);
    }
    const auto pass = [&] { return Step(), std::exchange(journal, {}); };
    EXPECT_EQ(pass(), "aba");

    a.once = [&] {
        manager.RemoveUpdate(a);
        manager.RemoveUpdate(b);
        manager.AddUpdate(c);
    };
    // The first a runs and removes its own entry and b. The second a still gets its turn, while c
    // waits for the next pass.
    EXPECT_EQ(pass(), "aa");
    EXPECT_EQ(pass(), "ac");

    manager.AddFixedUpdate(b);
    Step(1, 3 * Time::PhysicsStep());
    // One long frame holds three physics steps. b is only in the fixed list now, so it adds dots
    // but no letter.
    EXPECT_EQ(std::exchange(journal, {}), "ac...");
    manager.RemoveFixedUpdate(b);
    Step(1, 3 * Time::PhysicsStep());
    EXPECT_EQ(journal, "ac");
}

} // namespace
