/*
 * Clones a seat into the places of three placeholders and checks the copies, their names and what
 * the cloner reports. A witness component writes down those reports, and the cloning tests insert
 * pieces of text into one scene that is built anew each time. Later tests add helpers that use the
 * clones to hand on hinges, spread animations and choose colours. The last test has no cloner and
 * moves hinges to another parent.
 */
#include "engine/physics/HingeJoint.h"
#include "engine/render/MeshRenderer.h"
#include "ride/RigTest.h"
#include "ride/elements/AnimationRideElement.h"
#include "ride/rigging/CloneToTransforms.h"

namespace {

/// Keeps what the cloner tells it.
struct Witness : engine::Component, IClonedInstanceHandler, IClonedInstancesHandler, IHingeJointListModifier {
    void clonedInstance(int index, int total) override { place = fmt::format("{}/{}", index, total); }
    // Reads the place noted in each clone, so clonedInstance must have reached all of them before
    // the list arrives.
    void clonedInstances(const engine::Refs<engine::Transform>& clones) override
    {
        ++lists;
        for (const engine::Transform* clone : clones)
            told.push_back(clone->Name() + " " + clone->FindComponent<Witness>()->place);
    }
    void AddHinge(engine::HingeJoint& hinge) override { told.push_back(hinge.Path()); }

    std::string place;
    std::vector<std::string> told;
    int lists = 0;
};

class CloningTest : public RigTest {
protected:
    /// A seat, and placeholders at x = 2, 1 and 3 that sort into the order of their x.
    void Clone(const std::string& flags, const std::string& inSeat = {}, const std::string& handlers = {})
    {
        Restart();
        Register<Witness>();
        Start(R"(Object "Ring" { position = { 0, 5, 0 }, Witness {},
            CloneToTransforms { source = "Seat", targets = { "B", "A", "C" }, )" +
              flags + R"( }, Object "Seat" { scale = 2, Witness {}, )" + inSeat + R"( },
            Object "B" { position = { 2, 0, 0 }, rotation = { 0, 90, 0 } },
            Object "A" { position = { 1, 0, 0 } }, Object "C" { position = { 3, 0, 0 } }, )" +
              handlers + "}");
    }

    std::vector<std::string> ChildrenOf(std::string_view object)
    {
        std::vector<std::string> names;
        for (const engine::Transform* child : Pose(object).Children())
            names.push_back(child->Name());
        return names;
    }

    const std::vector<std::string>& Told(std::string_view object = "Ring") { return Get<Witness>(object).told; }
};

TEST_F(CloningTest, CopiesTakeThePlacesOfThePlaceholdersInTheOrderOfTheirNames)
{
    Clone("onBake = false");
    EXPECT_THAT(ChildrenOf("Ring"), ElementsAre("Seat", "Seat_2", "Seat_3", "Seat_4"));
    // By name A comes before B, so the placeholder listed first becomes Seat_3. Its x of 2 is
    // joined by the ring's height of 5, and its turn of 90 degrees makes the copy face right; the
    // scale stays that of the seat.
    EXPECT_TRUE(Near(Pose("Seat_3").Position(), {2, 5, 0}));
    EXPECT_TRUE(Near(Pose("Seat_3").Forward(), engine::Vector3::Right));
    EXPECT_TRUE(Near(Pose("Seat_3").LocalScale(), {2, 2, 2}));
    EXPECT_EQ(engine::FindLoaded<CloneToTransforms>(), nullptr);

    Clone("");
    EXPECT_THAT(ChildrenOf("Ring"), ElementsAre("Seat", "B", "A", "C"));
}

TEST_F(CloningTest, NamesAndIndexesCountTheSourceAsTheFlagsSay)
{
    Clone("onBake = false");
    EXPECT_THAT(Told(), ElementsAre("Seat_2 0/3", "Seat_3 1/3", "Seat_4 2/3"));

    // The numbers start at 2 while the seat stays and at 1 when it is removed. If the seat is
    // reported too, as in the last case, it takes index 0, the total rises from 3 to 4 and the
    // first copy is Seat_2 again.
    Clone("onBake = false, removeSource = true");
    EXPECT_THAT(Told(), ElementsAre("Seat_1 0/3", "Seat_2 1/3", "Seat_3 2/3"));
    EXPECT_EQ(engine::FindObject("Seat"), nullptr);

    Clone("onBake = false, removeSource = true, notifyAlsoAboutSource = true");
    EXPECT_THAT(Told(), ElementsAre("Seat 0/4", "Seat_2 1/4", "Seat_3 2/4", "Seat_4 3/4"));
}

TEST_F(CloningTest, ANestedClonerRunsOnceAndFirst)
{
    Clone("onBake = false", R"(
        Object "Row" { Witness {}, Object "Bar" { Witness {} }, Object "Left" {}, Object "Right" {},
            CloneToTransforms { onBake = false, removeSource = true, source = "Bar", targets = { "Left", "Right" } } })");
    // The inner cloner runs before the outer one, so a seat is copied with Bar_1 and Bar_2 already
    // in its row, and the inner cloner must not run again in the copy.
    for (const char* row : {"Seat/Row", "Seat_2/Row", "Seat_4/Row"})
        EXPECT_THAT(ChildrenOf(row), ElementsAre("Bar_1", "Bar_2")) << row;
    EXPECT_EQ(Get<Witness>("Seat/Row").lists, 2) << "once from each cloner";
    EXPECT_EQ(Get<Witness>("Seat_2/Row").lists, 1) << "from the outer cloner only";
}

TEST_F(CloningTest, OnlyTaggedHingesWithoutAMotorAreHandedOn)
{
    Clone("onBake = false, removeSource = true", R"(
        Object "Free" { tag = "car", HingeJoint {} }, Object "Other" { HingeJoint {} },
        Object "Driven" { tag = "car", HingeJoint { useMotor = true } })",
          R"(
        Object "Brake" { Witness {} },
        AssignClonedHingesToHingeListModifier { listModifierTargets = { "Brake" }, specificObjectTag = "car" })");
    // Other lacks the tag and Driven has a motor, so one hinge per seat remains. The fourth entry
    // is the first clone report, which shows that the hinges stop at three; the rest is cut off.
    EXPECT_THAT(std::vector(Told("Brake").begin(), Told("Brake").begin() + 4),
                ElementsAre("Ring/Seat_1/Free", "Ring/Seat_2/Free", "Ring/Seat_3/Free", "Seat_1 0/3"));
}

TEST_F(CloningTest, AnimationsAreSpreadOverOneLoop)
{
    const auto delayOf = [&](const char* seat) { return Get<rides::AnimationRideElement>(seat).LoopDelay(); };
    Clone("onBake = false", "AnimationRideElement {}", "CloneAnimationOffset { cloner = '.' }");
    // Four seats share the loop, the source included: 0/4, 1/4 and 3/4 are checked. With the
    // source removed there are three, and Seat_3 starts at 2/3.
    EXPECT_THAT((std::vector{delayOf("Seat"), delayOf("Seat_2"), delayOf("Seat_4")}), ElementsAre(0, 0.25f, 0.75f));

    Clone("onBake = false, removeSource = true", "AnimationRideElement {}", "CloneAnimationOffset { cloner = '.' }");
    EXPECT_THAT((std::vector{delayOf("Seat_1"), delayOf("Seat_3")}), ElementsAre(0, 2.0f / 3));
}

TEST_F(CloningTest, SeatColoursRunOnceThroughTheirList)
{
    Clone("onBake = false, notifyAlsoAboutSource = true", R"(
        MeshRenderer { mesh = Box { size = 1 }, materials = { Material {}, Material {} } },
        ChooseSeatColor { materials = { Material {}, Material {} },
                          renderers = { { targetRenderer = ".", materialIndex = 1 } } })");
    const auto paint = [&](const char* seat, int slot) { return Get<engine::MeshRenderer>(seat).GetMaterial(slot); };
    // Four seats and two materials give each material two neighbours: Seat and Seat_3, then Seat_4
    // and Seat_5. Slot 0 is not listed in renderers and keeps its material.
    EXPECT_EQ(paint("Seat", 1), paint("Seat_3", 1));
    EXPECT_NE(paint("Seat_3", 1), paint("Seat_4", 1));
    EXPECT_EQ(paint("Seat_4", 1), paint("Seat_5", 1));
    EXPECT_EQ(paint("Seat", 0), paint("Seat_5", 0));
}

TEST_F(CloningTest, TheReparentHelperLiftsOutTheHingesWhoseNamesMatch)
{
    for (const bool selects : {true, false}) {
        Restart();
        Start(fmt::format("Object 'Top' {{ HingeJointReparentHelper {{ hingeJointSearchArea = 'Model', {} }},",
                          selects ? "searchNames = { 'Cab', 'Car' }" : "") +
              R"(
            Object "Model" { position = { 0, 3, 0 },
                Object "RedCar" { HingeJoint {} }, Object "cart" { HingeJoint {} } } })");
        // The search looks for part of a name and minds the case: "Car" is in "RedCar" but not in
        // "cart". With no names given both hinges move. The new parent does not shift RedCar in
        // the world.
        EXPECT_EQ(Pose("RedCar").Parent(), &Pose("Top"));
        EXPECT_TRUE(Near(Pose("RedCar").Position(), {0, 3, 0}));
        EXPECT_EQ(Pose("cart").Parent(), &Pose(selects ? "Model" : "Top"));
        EXPECT_EQ(log.TakeInfos("Didn't find a matching name"), selects ? 1 : 0);
    }
}

} // namespace
