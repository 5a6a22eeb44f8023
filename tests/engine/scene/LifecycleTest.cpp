/*
 * Loads small Lua scenes, steps frames and checks the order of component callbacks, along with
 * scene loading, physics time, searches and reparenting. Witness writes its callbacks as
 * "object.callback" into the shared Diary, and Heard takes the text and empties it, so a check
 * sees only what came since the last one. On files a reaction under such an entry, which lets a
 * test destroy or create things from inside a callback. Stepper, Bell and Horn serve the tests of
 * time and of searches by class or interface.
 */
#include "engine/scene/Scenes.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

// All witnesses write to the one instance behind Use<Diary>(), so the text shows the order of
// calls across objects.
struct Diary {
    std::string text;
    /// Extra work for the entry that it is filed under.
    std::map<std::string, std::function<void()>> reactions;
};

struct Witness : Component {
    static void Describe(Fields<Witness>& fields) { fields.Optional("quiet", &Witness::quiet); }

protected:
    void OnWake() override { note("wake"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnFrame() override { note("frame"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }

private:
    // Writes the entry before running its reaction, so whatever the reaction causes is noted after
    // it.
    void note(std::string_view what)
    {
        Diary& diary = Use<Diary>();
        const std::string entry = fmt::format("{}.{}", Name(), what);
        // A quiet witness notes only its frames, but reactions to its other callbacks still run.
        if (!quiet || what == "frame")
            diary.text += (diary.text.empty() ? "" : " ") + entry;
        // Taking the reaction out of the map makes it run once and keeps the function alive in
        // this local while it runs. The reaction may destroy this witness, so nothing after it may
        // touch a member.
        if (const auto reaction = diary.reactions.extract(entry))
            reaction.mapped()();
    }

    bool quiet = false;
};

// Adds up the time of its physics steps, to be compared with the clock.
struct Stepper : Component {
    void OnPhysicsStep() override { simulated += Time::Delta(); }

    float simulated = 0;
};

// Not a Component, so a search has to get from a component to this interface. The virtual
// destructor makes it polymorphic, which dynamic_cast needs for the way back.
struct Sound {
    virtual ~Sound() = default;
};
struct Chime {
    virtual ~Chime() = default;
};
// Answers to both interfaces, while Horn answers to Sound alone.
struct Bell : Component, Sound, Chime {};
struct Horn : Component, Sound {};

struct Lifecycle : SceneTest {
    Lifecycle() { Register<Witness, Stepper, Bell, Horn>(); }

    static std::string Heard() { return std::exchange(Use<Diary>().text, {}); }
    // A second reaction for the same entry replaces the first.
    static void On(std::string entry, std::function<void()> reaction) { Use<Diary>().reactions[entry] = reaction; }
};

} // namespace

TEST_F(Lifecycle, AllWakeBeforeAnyStartsAndInactiveObjectsSleep)
{
    Load(R"(return { Object "A" { Witness {}, Object "B" { Witness { enabled = false } } },
                     Object "C" { active = false, Witness {} }, Object "D" { Witness {} } })");
    // B's witness is disabled but its object is active, so it wakes without being enabled. C's
    // object is inactive, so nothing is called there.
    EXPECT_EQ(Heard(), "A.wake A.enable B.wake D.wake D.enable");
    Step();
    EXPECT_EQ(Heard(), "A.start D.start A.frame D.frame");

    Get("C").SetActive(true);
    Get<Witness>("B").SetEnabled(true);
    Get("D").SetActive(false);
    // C wakes only now, while B woke on loading and is merely enabled. These calls come at once;
    // the starts wait for the next step.
    EXPECT_EQ(Heard(), "C.wake C.enable B.enable D.disable");
    Get("D").SetActive(true);
    Step();
    // D has started before and does not start again. Starts follow the order of enabling, C before
    // B, but frames follow the tree.
    EXPECT_EQ(Heard(), "D.enable C.start B.start A.frame B.frame C.frame D.frame");
}

TEST_F(Lifecycle, CallbacksFollowTheTreeWhenItChanges)
{
    Load(R"(local w = Witness { quiet = true } return { Object "A" { w }, Object "B" { w }, Object "C" { w } })");
    Step();
    // Drops the entries of the first frame, which ran in the old order.
    Heard();
    Get<Transform>("A").SetParent(&Get<Transform>("C"));
    // The tree is now C with A inside, then B.
    Get<Transform>("C").SetSiblingIndex(0);
    Step();
    EXPECT_EQ(Heard(), "C.frame A.frame B.frame");
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameAndDisablesAllFirst)
{
    Load(
        R"(return Object "A" { Witness {}, Object "B" { Witness {} }, Object "Never" { active = false, Witness {} } })");
    Step();
    Heard();
    const Ref<Witness> b = Get<Witness>("B");
    // B is destroyed after A, so the reference must still hold at this moment.
    On("A.destroy", [b] { EXPECT_TRUE(b); });
    Destroy(Get("A"));
    EXPECT_TRUE(b && IsMarkedForDestruction(*b));
    Step();
    // The marked objects get one more frame. Then every disable comes before the first destroy,
    // and the object that never woke hears of neither.
    EXPECT_EQ(Heard(), "A.frame B.frame A.disable B.disable A.destroy B.destroy");
    EXPECT_FALSE(b);
}

TEST_F(Lifecycle, ACallbackMayDestroyItselfItsParentOrItsScene)
{
    // Three sizes of destruction, each started from inside a callback of B: its own component, the
    // parent object, the whole scene.
    const std::function<void()> blows[] = {
        [this] { DestroyNow(Get<Witness>("B")); },
        [this] { DestroyNow(Get("A")); },
        [] { Use<Scenes>().UnloadNow("Trap"); },
    };
    DefineFile("scenes/Trap.lua", R"(return Object "A" { Object "B" { Witness {} }, Object "C" { Witness {} } })");
    // Six moments and three blows make 18 runs, each with a fresh load of the scene.
    for (const char* moment : {"B.wake", "B.enable", "B.start", "B.frame", "B.disable", "B.destroy"}) {
        for (const auto& blow : blows) {
            On(moment, blow);
            ASSERT_TRUE(Use<Scenes>().LoadNow("Trap"));
            Step();
            // B.disable and B.destroy may not have come up by now, so this brings them about.
            Destroy(FindObject("B"));
            Step();
            const std::string heard = Heard();
            EXPECT_NE(heard.find("B.destroy"), heard.npos) << heard;
            // The search begins one character into "B.destroy", so it finds any later entry of B,
            // even a second destroy.
            EXPECT_EQ(heard.find("B.", heard.find("B.destroy") + 1), heard.npos) << heard;
            // Enable and disable come as a pair or not at all: a witness destroyed in B.wake was
            // never enabled and must not be disabled.
            EXPECT_EQ(heard.find("B.enable") == heard.npos, heard.find("B.disable") == heard.npos) << heard;
        }
    }
}

TEST_F(Lifecycle, ReplacingScenesKeepsOnlyWhatWasKeptBeforeTheTeardown)
{
    DefineFile("scenes/Next.lua", R"(return Object "N" { Witness {} })");
    Load(R"(return { Object "Old" { Witness {} }, Object "Kept" {} })");
    KeepAcrossScenes(Get("Kept"));
    // Runs during the teardown, when it is too late to keep anything: the Latecomer must go with
    // the old scene.
    On("Old.destroy", [] { KeepAcrossScenes(CreateObject("Latecomer")); });
    std::string events;
    Use<Scenes>().Unloaded.Subscribe(nullptr, [&](const std::string& name) { events += "-" + name; });
    Use<Scenes>().Loaded.Subscribe(nullptr, [&](Scene& scene) { events += "+" + scene.Name(); });

    const auto missing = Use<Scenes>().Load("Missing");
    const auto next = Use<Scenes>().Load("Next");
    Step();
    EXPECT_TRUE(missing->done && !missing->status);
    EXPECT_EQ(log.TakeErrors("no scene named \"Missing\""), 1);
    // A failed load leaves the current scene standing.
    EXPECT_TRUE(FindObject("Old"));

    ASSERT_TRUE(RunUntil([&] { return next->done; }));
    // The old scene is unloaded before the new one is announced, and the failed load raised no
    // event.
    EXPECT_EQ(events, "-Test1+Next");
    EXPECT_TRUE(FindObject("Kept") && FindObject("N"));
    EXPECT_FALSE(FindObject("Old") || FindObject("Latecomer"));
}

TEST_F(Lifecycle, AGentleLoadIsSpreadOverFramesAndUnseenUntilItIsDone)
{
    DefineFile("scenes/Big.lua", "local all = {} for i = 1, 3000 do all[i] = Object { Stepper {} } end return all");
    const auto request = Use<Scenes>().Load("Big", LoadMode::Add, Pace::Gentle);
    int frames = 0;
    for (; !request->done; ++frames) {
        // Half-loaded objects must not show up in any search, not even in one that includes
        // templates.
        ASSERT_EQ(FindLoaded<Stepper>(Include::Templates), nullptr);
        Step();
    }
    // Without the spreading, all 3000 objects would arrive within a frame or so.
    EXPECT_GT(frames, 3);
    EXPECT_EQ(FindAllLoaded<Stepper>().size(), 3000u);
}

TEST_F(Lifecycle, PhysicsStepsCoverScaledTimeAndALongFrameIsCapped)
{
    const Stepper& stepper = CreateObject("S").Add<Stepper>();
    Time::SetScale(3);
    RunFor(1);
    // One real second at scale 3 is 3 s of game time. The lag is the part that has not yet filled
    // a whole step.
    EXPECT_NEAR(stepper.simulated + Time::PhysicsLag(), 3, 1e-4);
    Step(1, 5);
    // The frame of 5 s adds only 0.3 s of game time, which is 0.1 s at scale 3, instead of 15 s.
    // Real time is not capped: 1 + 5 = 6.
    EXPECT_NEAR(Time::Now(), 3.3, 1e-4);
    EXPECT_NEAR(Time::RealNow(), 6, 1e-4);
}

TEST_F(Lifecycle, SearchesGoDepthFirstAndSkipWhatIsSwitchedOff)
{
    Load(R"(local s = Stepper {} return Object "A" { Object "Off" { active = false, Object "Deep" { s } },
                                                     Object "B" { Object "C" { tag = "pult", s } }, Object "D" { s } })");
    EXPECT_EQ(Get("A").FindInChildren<Stepper>()->Name(), "C");
    // A and Off have a transform but no component, so the first hit is the stepper of Deep.
    EXPECT_EQ(Get("A").FindInChildren<Component>(Include::Inactive)->Name(), "Deep");
    // The active objects A, B, C and D; Off and Deep are left out.
    EXPECT_EQ(Get("A").FindAllInChildren<Transform>().size(), 4u);
    EXPECT_EQ(Get("C").FindAllInParents<Transform>().size(), 3u);
    EXPECT_EQ(FindLoaded<Stepper>()->Name(), "C");
    EXPECT_EQ(FindObjectWithTag("pult"), FindObject("B/C"));
    EXPECT_EQ(FindObject("Deep"), nullptr);
}

TEST_F(Lifecycle, SearchesUpwardsStartAtTheOwnObjectAndSkipParentsThatAreSwitchedOff)
{
    Load(R"(local s = Stepper {} return Object "A" { s, Object "Off" { active = false, s, Object "Leaf" {} } })");
    const Object& leaf = Get("Leaf");
    EXPECT_EQ(leaf.FindInParents<Stepper>()->Name(), "A");
    EXPECT_EQ(leaf.FindInParents<Stepper>(Include::Inactive)->Name(), "Off");
    // Off is skipped as a parent of Leaf, but a search that starts at Off itself does look there.
    EXPECT_EQ(Get("Off").FindInParents<Stepper>()->Name(), "Off");
    EXPECT_EQ(leaf.FindInParents<Transform>(), &leaf.GetTransform());
    EXPECT_EQ(leaf.FindComponent<Transform>(), &leaf.GetTransform());
    EXPECT_EQ(leaf.FindComponent<Stepper>(), nullptr);
}

// A search remembers which classes answer to it, and must still see classes that come, go and come back after it.
TEST_F(Lifecycle, SearchesByInterfaceFollowTheClassesThatComeAndGo)
{
    CreateObject("Stepper").Add<Stepper>();
    EXPECT_TRUE(FindAllLoaded<Sound>().empty());

    Object& first = CreateObject("Bell");
    first.Add<Bell>();
    Horn& horn = CreateObject("Horn").Add<Horn>();
    EXPECT_EQ(FindAllLoaded<Sound>().size(), 2u);

    Destroy(first);
    Step();
    // The cast gives the address of the Sound part, which differs from that of the Horn itself.
    EXPECT_EQ(FindLoaded<Sound>(), static_cast<Sound*>(&horn));
    // The first search for chimes comes while no bell is there to ask.
    EXPECT_EQ(FindLoaded<Chime>(), nullptr);
    Bell& second = CreateObject("Second").Add<Bell>();
    // The empty answer just given must not be remembered once a bell exists.
    EXPECT_EQ(FindLoaded<Chime>(), static_cast<Chime*>(&second));
    EXPECT_EQ(FindAllLoaded<Sound>().size(), 2u);
    EXPECT_EQ(FindAllLoaded<Component>().size(), 3u);
}

// A search of an object skips the components whose class it knows to be unrelated; what it knows of each place
// must follow the components as they go.
TEST_F(Lifecycle, AnObjectsSearchFindsItsComponentsAfterOneBeforeThemHasGone)
{
    Object& object = CreateObject("Stand");
    Bell& bell = object.Add<Bell>();
    object.Add<Stepper>();
    Horn& horn = object.Add<Horn>();
    EXPECT_EQ(object.FindComponents<Sound>().size(), 2u);
    EXPECT_EQ(object.FindComponent<Chime>(), static_cast<Chime*>(&bell));

    Destroy(bell);
    Step();
    // With the bell gone, the stepper and the horn each move up one place.
    EXPECT_EQ(object.FindComponent<Sound>(), static_cast<Sound*>(&horn));
    EXPECT_EQ(object.FindComponents<Sound>().size(), 1u);
    EXPECT_EQ(object.FindComponent<Chime>(), nullptr);
    EXPECT_NE(object.FindComponent<Stepper>(), nullptr);
    const Bell& again = object.Add<Bell>();
    EXPECT_EQ(object.FindComponent<Chime>(), static_cast<const Chime*>(&again));
    EXPECT_EQ(Get("Stand").FindInParents<Horn>(), &horn);
    // The new bell is a Sound too, but it stands after the horn, so the horn is the first match.
    const auto [sound, chime, stepper] = FindEach<Sound, Chime, Stepper>(object);
    EXPECT_EQ(sound, static_cast<Sound*>(&horn));
    EXPECT_EQ(chime, static_cast<const Chime*>(&again));
    EXPECT_EQ(stepper, object.FindComponent<Stepper>());
}

TEST_F(Lifecycle, AVisitAcrossClassesGoesOldestFirstAfterRemovalsFromTheMiddle)
{
    for (int i = 0; i < 6; ++i) {
        Object& object = CreateObject(std::to_string(i));
        if (i % 2 == 0)
            object.Add<Bell>();
        else
            object.Add<Horn>();
    }
    // Removes one bell and one horn, the horn from the middle of the row.
    Destroy(FindObject("0"));
    Destroy(FindObject("3"));
    Step();
    CreateObject("6").Add<Horn>();

    std::string order;
    ForEachLoaded<Sound>([&](Sound& sound) { order += dynamic_cast<Component&>(sound).Name(); });
    // By age, bells and horns mixed; going class by class would give all bells in one block.
    EXPECT_EQ(order, "12456");
}

TEST_F(Lifecycle, AVisitOfAnObjectsComponentsSeesEachOnceAndNotThoseThatItAdds)
{
    Object& object = CreateObject("Stand");
    object.Add<Bell>();
    object.Add<Stepper>();
    object.Add<Horn>();
    int heard = 0;
    object.ForEachComponent<Sound>([&](Sound&) {
        ++heard;
        object.Add<Horn>();
    });
    // Each visit adds a horn, so seeing the added ones would never end. The two visited and the
    // two added make 4.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(object.FindComponents<Sound>().size(), 4u);
}

TEST_F(Lifecycle, ReparentingKeepsTheChosenPoseEvenUnderAZeroScale)
{
    Load(R"(return { Object "Arm" { position = {0, 5, 0}, rotation = {0, 90, 0}, scale = 2 },
                     Object "Flat" { scale = 0 }, Object "Seat" { position = {4, 5, 0} } })");
    Transform& arm = Get<Transform>("Arm");
    Transform& seat = Get<Transform>("Seat");
    seat.SetParent(&arm);
    // The seat lies 4 along x from the arm. The arm's turn of 90° maps its z axis to x and its
    // scale halves the distance, hence 2 along z.
    EXPECT_TRUE(Near(seat.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(Near(seat.WorldScale(), Vector3::One));
    arm.Rotate(Vector3{0, 90, 0});
    // The arm is now turned by 180°, so the local z of 2 points backwards and the scale makes it
    // 4.
    EXPECT_TRUE(Near(seat.Position(), {0, 5, -4}));

    // The seat is a child of the arm, so this would close a loop and is refused.
    arm.SetParent(&seat);
    EXPECT_EQ(log.TakeErrors("lies inside it"), 1);
    seat.SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(Near(seat.Position(), {0, 0, 2}));
    // No local pose under a zero scale can give the old world pose, so only finite numbers are
    // asked for.
    seat.SetParent(&Get<Transform>("Flat"));
    EXPECT_TRUE(seat.LocalPosition().IsFinite() && seat.LocalScale().IsFinite());
}
