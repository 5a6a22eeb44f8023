/*
 * Checks when ride constraints apply, what reason they give and which element they blame, and what
 * the parts that obey a constraint do. Most tests walk a table: StartWith loads a fresh scene with
 * the constraint on the object "Tested" beside the objects it watches, the test moves those, and
 * Tested() and Blamed() read the result. Switches() supplies three constraints that can be set by
 * hand, for the cases where only the combination matters. Paths with a leading slash start at the
 * scene's root, the others at the object that holds them.
 */
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/localization/Loca.h"
#include "ride/RigTest.h"
#include "ride/constraints/CompositeConstraints.h"
#include "ride/elements/AbstractControlableRideElement.h"

namespace {

using namespace rides;

class ConstraintsTest : public RigTest {
protected:
    /// The object "Tested" with these components, beside the objects that it watches.
    void StartWith(const std::string& tested, const std::string& watched)
    {
        // Tests call this in loops, so the scene of the case before must go first. `watched` may
        // not be empty, because a comma follows it.
        Restart();
        Start(watched + ", Object 'Tested' { " + tested + " }");
    }

    /// Switches "Yes", "Too" and "No", each with its own name as its reason, and itself to blame.
    static std::string Switches()
    {
        std::string objects;
        for (const std::string name : {"Yes", "Too", "No"}) {
            // The bool is printed as true or false, which Lua reads as it stands. With guiSpec =
            // '.' each switch blames its own object, so Blamed() gives the same name as the
            // reason.
            objects += fmt::format("{}Object '{}' {{ DebugRideConstraint {{ value = {}, descriptionText = '{}' }},"
                                   "RideElementGUISpecification {{}}, CausingElementSpecifier {{ guiSpec = '.' }} }}",
                                   objects.empty() ? "" : ",", name, name != "No", name);
        }
        return objects;
    }

    AbstractRideConstraint& Tested() { return Get<AbstractRideConstraint>("Tested"); }
    // No blamed element gives an empty text, which lets the tables write "" for nobody.
    std::string Blamed() { return Tested().CausingElement() ? Tested().CausingElement()->Name() : ""; }
};

// OR answers with the first child in its list that applies, AND with the last one. AND does not
// stop at a child that fails: for Yes, No, Too it does not apply, yet names "Too". XOR likewise
// names its first child when both apply and cancel out. An empty OR does not apply, an empty AND
// does, and a negation without a child does not. An override replaces the text but not the blame.
TEST_F(ConstraintsTest, CompositesTakeReasonAndBlameFromTheChildThatApplied)
{
    const struct {
        const char* constraint;
        bool applies;
        const char *reason, *blamed;
    } cases[] = {
        {"RideConstraintCompositeOR {}", false, "", ""},
        {"RideConstraintCompositeOR { listOfConstraints = { '/No', '/Yes', '/Too' } }", true, "Yes", "Yes"},
        {"RideConstraintCompositeOR { listOfConstraints = { '/Yes' }, descriptionOverride = 'x' }", true, "x", "Yes"},
        {"RideConstraintCompositeAND {}", true, "", ""},
        {"RideConstraintCompositeAND { listOfConstraints = { '/Too', '/Yes' } }", true, "Yes", "Yes"},
        {"RideConstraintCompositeAND { listOfConstraints = { '/Yes', '/No', '/Too' } }", false, "Too", "Too"},
        {"XORConstraint { c1 = '/No', c2 = '/Too' }", true, "Too", "Too"},
        {"XORConstraint { c1 = '/Yes', c2 = '/Too' }", false, "Yes", "Yes"},
        {"XORConstraint { c1 = '/No', c2 = '/No' }", false, "", ""},
        {"NegateConstraint { constraintToNegate = '/No', description = 'x' }", true, "x", "No"},
        {"NegateConstraint {}", false, "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.constraint);
        StartWith(test.constraint, Switches());
        // Applies() is asked first, since reason and blame tell of the child that applied when the
        // constraint was last evaluated.
        EXPECT_EQ(Tested().Applies(), test.applies);
        EXPECT_EQ(Tested().Description(), test.reason);
        EXPECT_EQ(Blamed(), test.blamed);
    }
}

// A value exactly at the threshold does not count as above it: 0.51 applies, 0.5 does not. The
// sign counts unless `abs` is set, whereas the motor's velocity is taken by its size, so -0.01 is
// not below the bound that 0.008 is under. 0.9999999 passes for the full value, but standby has no
// such tolerance, and even 1e-7 is off it.
TEST_F(ConstraintsTest, ElementConstraintsSwitchAtTheirThresholdsAndBlameTheElement)
{
    const std::string above = "ElementAboveValueConstraint { element = '/Motor', threshold = 0.5, ";
    const std::string current = above + "takeCurrentValueInsteadOfProvidedValue = true, ";
    const struct {
        std::string constraint;
        float applying, notApplying;
        // Set for the case that reads the value its provider gives, and not the one the element
        // has reached.
        bool ofPipeline = false;
    } cases[] = {
        {above + "}", 0.51f, 0.5f, true},
        {current + "}", 0.51f, -0.6f},
        {current + "abs = true }", -0.6f, -0.5f},
        {"MotorBelowCertainVelocityConstraint { motorToCheck = '/Motor' }", 0.008f, -0.01f},
        {"RideElementNotAtCertainValueConstraint { rideElement = '/Motor' }", 0.999f, 0.9999999f},
        {"RideElementNotStandbyConstraint { rideElement = '/Motor' }", 1e-7f, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.constraint);
        StartWith(test.constraint, R"(Object "Motor" { SimpleFloatValueProvider {}, RideElementGUISpecification {},
                                                       MotorRideElement { valueProvider = "." } })");
        for (const float value : {test.applying, test.notApplying}) {
            // No frame runs between setting and asking, so the element has not yet followed its
            // lever. A constraint that read the wrong one of the two values would fail here.
            if (test.ofPipeline)
                Lever().SetInputValue(value);
            else
                Get<AbstractControlableRideElement>().OverrideCurrentRelativeValue(value);
            // The comparison tells which of the two values is on trial, so a case needs two
            // different ones.
            EXPECT_EQ(Tested().Applies(), value == test.applying) << value;
        }
        // The last value tried did not apply, so the element is blamed even then.
        EXPECT_EQ(Blamed(), "Motor");
    }
}

// Tolerances are measured from the nearest allowed angle: with 1 and 90 allowed and a threshold of
// 5, -1 is 2 away and 86 is 4 away, while -5 is 6 away. RelativeLocalEulerBelowThreshold applies
// beyond its threshold, at 10.1 and not at 9.9. The bounds constraint applies away from its angle
// and accepts it with either sign, so -29 is as good as 31; the dampened hinges accept only the
// sign given, so -10 fails for 10. Constraints without a target do not apply.
TEST_F(ConstraintsTest, AngleConstraintsSwitchAtTheirBounds)
{
    const std::string bounds = "HingeJointAngleInBoundsConstraint { hingeToCheck = '/Car', angleToCheck = 30, ";
    const std::string relative =
        "RelativeLocalEulerBelowThreshold { transformToCheck = '/Car', relativeToTarget = '.', threshold = 10, ";
    const struct {
        std::string constraint;
        std::vector<float> applying, notApplying;
    } cases[] = {
        {"LocalEulerBelowThreshold { transformToCheck = '/Car', axis = 2, threshold = 5, allowedAngles = { 1, 90 } }",
         {-1, 86},
         {-5, 45}},
        {"NotInInitialPositionConstraint { rotatingElement = '/Car' }", {2.1f, -2.1f}, {1.9f}},
        {"NotInInitialPositionConstraint {}", {}, {90}},
        {relative + "}", {10.1f, -170}, {9.9f}},
        {relative + "allowedAngles = {} }", {}, {90}},
        {bounds + "}", {27.9f, 32.1f}, {31, -29}},
        {bounds + "justCheckVelocity = true }", {}, {0}},
        {"HingeJointNotInInitialPositionConstraint { hingeToCheck = '/Car', allowedDeviation = 5 }", {-5.1f}, {4.9f}},
        {"HingeJointNotInInitialPositionConstraint {}", {}, {90}},
        {"AllDampenedHingesInitialValue { jointsToCheck = { '/Car' }, initialAngle = 10, allowedDeviation = 1 }",
         {9.1f, 10.9f},
         {11.1f, -10}},
    };
    for (const auto& test : cases) {
        // The body is kinematic, so the car stays at the angle it is given and does not swing.
        StartWith(test.constraint,
                  "Object 'Car' { RigidBody { isKinematic = true }, HingeJoint { axis = {0, 0, 1} } }");
        // Both lists run on one scene, the applying angles first, so a constraint must also switch
        // back. An empty list skips its half.
        for (const bool applies : {true, false}) {
            for (const float angle : applies ? test.applying : test.notApplying) {
                Pose("Car").SetLocalEulerAngles({0, 0, angle});
                EXPECT_EQ(Tested().Applies(), applies) << test.constraint << " at " << angle;
            }
        }
    }
}

// The hinge turns about the upright axis, so gravity cannot move the car: it rests until the
// impulse. Within three frames it stays far inside the allowed 90 degrees, so it must be the
// motion that is noticed. The LESS case is the reverse, applying at rest and not while swinging.
TEST_F(ConstraintsTest, ASwingingBodyIsNoticedAtAnyAngle)
{
    const std::pair<const char*, bool> cases[] = {
        {"HingeJointAngleInBoundsConstraint { hingeToCheck = '/Car', justCheckVelocity = true }", true},
        {"HingeJointNotInInitialPositionConstraint { hingeToCheck = '/Car', allowedDeviation = 90 }", true},
        {"RigidAngularConstraint { rigidToCheck = '/Car', threshold = 0.1 }", true},
        {"RigidAngularConstraint { rigidToCheck = '/Car', threshold = 0.1, comparer = 'LESS' }", false},
    };
    for (const auto& [constraint, whenSwinging] : cases) {
        StartWith(constraint, "Object 'Car' { RigidBody {}, HingeJoint { axis = { 0, 1, 0 } } }");
        Step(3);
        EXPECT_NE(Tested().Applies(), whenSwinging) << constraint;
        Get<engine::RigidBody>().AddAngularImpulse({0, 0.2f, 0});
        Step(3);
        EXPECT_EQ(Tested().Applies(), whenSwinging) << constraint;
    }
}

// The same constraint blames the lift where the ride has no ParkingCoordinator, and the object
// with the coordinator where it has one. An element at 0.1 is enough to count as not parked.
TEST_F(ConstraintsTest, ParkingConstraintsBlameTheParkControlWhereThereIsOne)
{
    const std::string lift = R"(Object "Lift" { SimpleBoolValueProvider {}, PushValuesToZeroOnParking { input = "." },
                                                DummyControlableRideElement {}, RideElementGUISpecification {} })";
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"ElementNotParkedConstraint { parkDecorator = '../Lift' }", "", "Lift"},
        {"ElementNotParkedConstraint { parkDecorator = '../Lift' }", "ParkingCoordinator {},", "Ride"},
        {"RideIsNotParkedConstraint {}", "ParkingCoordinator {},", "Ride"},
    };
    for (const auto& [constraint, coordinator, blamed] : cases) {
        Restart();
        Start("Object 'Ride' { Ride {}, " + coordinator + lift + ", Object 'Tested' { " + constraint + " } }");
        EXPECT_FALSE(Tested().Applies());
        Get<AbstractControlableRideElement>().OverrideCurrentRelativeValue(0.1f);
        EXPECT_TRUE(Tested().Applies());
        EXPECT_EQ(Blamed(), blamed);
    }
    // Without a ride above it the constraint is refused on loading, with a message that names the
    // object.
    EXPECT_THAT(Refusal("Object 'Lost' { RideIsNotParkedConstraint {} }"), HasSubstr("Lost"));
}

TEST_F(ConstraintsTest, OnlyTheGondolaInTheBoardingAreaIsAsked)
{
    StartWith(R"(JustConstraintUsableRestraintConstraint { mapping = {
            { restraintController = "/Tested/A", relatedConstraint = "/Yes" },
            { restraintController = "/Tested/B", relatedConstraint = "/No" } } }, BoxCollider {},
        MultipleIndependentRestraintsController { areasWhereRestraintsCanBeUsed = { "." },
                                                  singleRestraintsControllers = { "B", "A" } },
        Object "A" { DummyRestraintController {} }, Object "B" { DummyRestraintController {} })",
              Switches());
    // Both gondolas start in the area at the origin. "B" comes first in the controllers' list, so
    // its constraint "No" is the one asked.
    EXPECT_FALSE(Tested().Applies());

    Pose("B").SetPosition({5, 0, 0});
    // A frame must run before the area takes note of the move. With "B" 5 m away only "A" is left,
    // and its constraint "Yes" applies.
    Step();
    EXPECT_TRUE(Tested().Applies());
    EXPECT_EQ(Blamed(), "Yes");

    Pose("A").SetPosition({5, 0, 0});
    Step();
    // With nobody in the area the constraint no longer applies and blames no one, though the last
    // reason stays readable.
    EXPECT_FALSE(Tested().Applies());
    EXPECT_EQ(Tested().Description(), "Yes");
    EXPECT_EQ(Blamed(), "");
}

// A maximum only cuts: 0.01 passes, and -0.8 becomes -0.05 in the asked direction. Without
// `allowDirectionChange` the direction from before the constraint holds, so -0.8 after 0.3 becomes
// 0.05. A minimum lifts instead, and a lever at 0 counts as forward, giving 1 even after -0.3.
TEST_F(ConstraintsTest, LimitsKeepTheAskedOrTheLastFreeDirection)
{
    const std::tuple<std::string, float, float, float> cases[] = {
        {"LimitMaxValueWhenConstraintApplies {", 0.3f, -0.8f, -0.05f},
        {"LimitMaxValueWhenConstraintApplies {", 0.3f, 0.01f, 0.01f},
        {"LimitMaxValueWhenConstraintApplies { allowDirectionChange = false,", 0.3f, -0.8f, 0.05f},
        {"LimitMaxValueWhenConstraintApplies { allowDirectionChange = false,", -0.3f, 0.8f, -0.05f},
        {"LimitMinValueWhenConstraintApplies {", -0.3f, 0, 1},
    };
    for (const auto& [stage, before, asked, limited] : cases) {
        StartWith("SimpleFloatValueProvider { minValue = -1 }, " + stage + " input = '.', constraint = '/No' }",
                  Switches());
        // While "No" is false the value passes unchanged, which gives the stage a last free
        // direction to keep.
        Lever().SetInputValue(before);
        EXPECT_EQ(Get<FloatValueDecorator>().Value(), before);
        Get<DebugRideConstraint>("No").value = true;
        Lever().SetInputValue(asked);
        EXPECT_EQ(Get<FloatValueDecorator>().Value(), limited) << stage << asked;
    }
}

TEST_F(ConstraintsTest, CollidersAndObstaclesAreEnabledWhileTheirConstraintApplies)
{
    StartWith(R"(BoxCollider {}, EnableColliderWhenConstraintApplies { colliderToDisable = ".", constraint = "/No" },
        Object "First" { NavObstacle {} }, Object "Second" { NavObstacle {} },
        DeactivateNashMeshObstaclesWhenConstraint { obstacles = { "First", "Second" },
                                                    constraintThatShouldApplyToActivateObstacles = "/No" })",
              Switches());
    // Going on and off again shows that both changes are followed. The second obstacle is the one
    // looked at, as it proves that the list is handled beyond its first entry.
    for (const bool applies : {false, true, false}) {
        Get<DebugRideConstraint>("No").value = applies;
        Step();
        EXPECT_EQ(Get<engine::BoxCollider>().IsEnabled(), applies);
        EXPECT_EQ(Get<engine::NavObstacle>("Second").IsEnabled(), applies);
    }
}

// The clones are made on loading, one at each target. Each filler gathers one class from all
// clones, their children included, so the four hinge constraints come before the two levels. The
// authored "Yes" keeps its place in front; the source "Car" itself and the NegateConstraint, which
// no filler asks for, stay out.
TEST_F(ConstraintsTest, AFillerAppendsTheClonesConstraintsOfItsClassBehindTheAuthoredOnes)
{
    StartWith(R"(RideConstraintCompositeAND { listOfConstraints = { "/Yes" } }, Object "A" {}, Object "B" {},
        CloneToTransforms { onBake = false, source = "Car", targets = { "A", "B" } },
        HingeJointAngleInBoundsConstraintFiller { compositeToFill = "." },
        RelativeLocalEulerBelowThreshold_RideConstraintFiller { compositeToFill = "." },
        Object "Car" { HingeJointAngleInBoundsConstraint {}, NegateConstraint {},
                       Object "Level" { RelativeLocalEulerBelowThreshold { transformToCheck = ".", relativeToTarget = "." } },
                       Object "Seat" { HingeJointAngleInBoundsConstraint {} } })",
              Switches());
    std::vector<std::string> children;
    // The scene holds an AND, which is found as an OR because it derives from it.
    for (const AbstractRideConstraint* child : Get<RideConstraintCompositeOR>().listOfConstraints)
        children.push_back(child->Name());
    EXPECT_THAT(children, ElementsAre("Yes", "Car_2", "Seat", "Car_3", "Seat", "Level", "Level"));
}

TEST_F(ConstraintsTest, EveryBuiltInReasonHasAText)
{
    // The constraints share one object with the parts that they refer to, so "." serves for each
    // path. The loop below takes whatever is loaded, so a constraint added here is checked without
    // further changes.
    Start(R"(Object "Ride" { Ride {}, ParkingCoordinator {}, MotorRideElement {}, DummyRestraintController {},
        PushValuesToZeroOnParking {}, ElementNotParkedConstraint { parkDecorator = "." }, RideIsNotParkedConstraint {},
        MotorBelowCertainVelocityConstraint { motorToCheck = "." },
        RestraintsNotClosedConstraint { restraintController = "." },
        RideElementNotAtCertainValueConstraint { rideElement = "." },
        RideElementNotStandbyConstraint { rideElement = "." } })");
    for (const AbstractRideConstraint* constraint : engine::FindAllLoaded<AbstractRideConstraint>()) {
        const std::string term = fmt::format("tooltips/{}", constraint->Description());
        // A result equal to the term itself counts as a missing text.
        EXPECT_NE(Loca::Get(term), term);
    }
}

} // namespace
