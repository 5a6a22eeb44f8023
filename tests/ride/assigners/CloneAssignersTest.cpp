/*
 * Builds small Lua rigs whose parts are cloned while the scene runs, and checks that the clones
 * are wired into the components that the ride already has. The first test covers the general
 * assigners with two clones of a car, the second a ring of sixteen arms made from one. Both let
 * some frames pass before they look, because the clones and their wiring do not exist when the
 * scene has just loaded.
 */
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "ride/constraints/CompositeConstraints.h"
#include "ride/constraints/DeactivateNashMeshObstaclesWhenConstraint.h"
#include "ride/elements/AnimationRideElement.h"
#include "ride/helpers/AxisLocks.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace rides;

namespace {

using Deactivator = DeactivateNashMeshObstaclesWhenConstraint;

TEST_F(SceneTest, AssignersWireEachCloneIntoTheRide)
{
    // The car holds decoys on purpose: an inactive obstacle, a second composite of the same type
    // as the one to be copied, and another composite beside it. An assigner that went by type
    // alone would pick up too much.
    Load(R"(
        local stands = DebugRideConstraint { value = true }
        local function switch(name)
            return Object(name) { DeactivateNashMeshObstaclesWhenConstraint { constraintThatShouldApplyToActivateObstacles = stands } }
        end
        local check = RideConstraintCompositeOR {}
        local car = Object "Car" { RigidBody {}, HingeJoint { axis = { 0, 1, 0 }, spring = { damper = 2 } },
            Object "Spare" { active = false, NavObstacle {} },
            Object "Weight" { BoxCollider {}, NavObstacle {}, RideConstraintCompositeOR {} },
            Object "Check" { check, RideConstraintCompositeAND {}, NavObstacle {} } }
        local marks = { Object "A" {}, Object "B" {} }
        local any, damper = RideConstraintCompositeOR {}, DampenHingesWhenMotorStandby { constraint = stands }
        local randomizer = RandomTransformTranslation { minTranslation = { 1, 0, 0 }, maxTranslation = { 2, 0, 0 } }
        return { Object "Rig" { stands, any, damper, randomizer, switch "All", switch "First", car, marks,
            CloneToTransforms { onBake = false, removeSource = true, source = car, targets = marks },
            AssignCloneToNavmeshObstacleDeactivator { deactivator = "All" },
            AssignClonedObstaclesToDeactivator { deactivator = "First" },
            AssignClonedConstraintsToComposite { constraintToCopy = check, composite = any },
            AssignClonesToHingeDamper { damper = damper },
            AssignClonesToWeightRandomizer { randomizer = randomizer } } })");
    Step(3);
    // Two cars with three obstacles each, and the inactive one on Spare counts as well.
    EXPECT_EQ(Get<Deactivator>("All").Obstacles().size(), 6u);
    // This assigner takes one obstacle from each clone. It is the one on Weight, as Spare comes
    // earlier but is inactive.
    EXPECT_EQ(Get<Deactivator>("First").Obstacles(),
              (Refs<NavObstacle>{Get<NavObstacle>("Car_1/Weight"), Get<NavObstacle>("Car_2/Weight")}));
    // Only the copies of `check` may be listed, neither the composite on Weight nor the one next
    // to it on the same object.
    EXPECT_EQ(Get<RideConstraintCompositeOR>("Rig").listOfConstraints,
              (Refs<AbstractRideConstraint>{Get<AbstractRideConstraint>("Car_1/Check"),
                                            Get<AbstractRideConstraint>("Car_2/Check")}));
    for (const char* car : {"Car_1", "Car_2"}) {
        // The scene gives the hinge a damper of 2; the 20 comes from the ride's damper, whose
        // constraint applies.
        EXPECT_EQ(Get<HingeJoint>(car).Spring().damper, 20);
        // The shift along x is drawn between 1 and 2, which is 1.5 give or take 0.5. The line
        // after the loop makes sure that each car has a draw of its own.
        EXPECT_TRUE(Near(Get<RigidBody>(car).CenterOfMass(), {1.5f, 0, 0}, 0.5f));
    }
    EXPECT_NE(Get<RigidBody>("Car_1").CenterOfMass(), Get<RigidBody>("Car_2").CenterOfMass());
}

TEST_F(SceneTest, TheSleighRingClosesAndUsesOnlyItsOwnRidesDamper)
{
    // The neighbour has a damper in both rounds. In the second the sleighs have none, and they
    // must keep their 2 and not be served by the neighbour's.
    for (const bool ownDamper : {true, false}) {
        Restart();
        // The remaining brace pair becomes true or false, and Lua's and/or turns that into a
        // damper or an empty table.
        Load(fmt::format(R"(
            local stands = DebugRideConstraint {{ value = true }}
            local function damper() return DampenHingesWhenMotorStandby {{ constraint = stands }} end
            local switch = DeactivateNashMeshObstaclesWhenConstraint {{ constraintThatShouldApplyToActivateObstacles = stands }}
            local arm = Object "Arm 0" {{ AnimationRideElement {{}}, NavObstacle {{}},
                Object "Pivot" {{ TransformLookAtTransform {{}}, Object "Sleigh" {{ RigidBody {{}},
                    HingeJoint {{ spring = {{ damper = 2 }}, limits = {{ min = -5, max = 60 }} }} }} }},
                Object "Edge" {{ Object "Plane" {{ LockableTransformLookAtTransform {{}} }} }} }}
            return {{ Object "Neighbour" {{ Ride {{}}, stands, damper() }}, Object "Sleighs" {{ Ride {{}}, switch, {} and damper() or {{}},
                Schlittenfahrt_ArmSpawn {{ firstArm = arm, obstacleDeactivator = switch }}, arm }} }})",
                         ownDamper));
        // Looks in twice, at 0.9 s and at 1.1 s: first the hinges are held by default limits, then
        // they swing free with their own limits of -5 to 60 restored. One arm stands for the ring
        // in the first look.
        RunFor(0.9f);
        const HingeJoint& hinge = Get<HingeJoint>("Arm 7/Pivot/Sleigh");
        EXPECT_TRUE(hinge.UsesLimits() && hinge.Limits() == HingeLimits{});
        RunFor(0.2f);
        // Each of the sixteen arms brings one obstacle.
        EXPECT_EQ(Get<Deactivator>().Obstacles().size(), 16u);
        for (int i = 0; i < 16; ++i) {
            const std::string arm = fmt::format("Sleighs/Arm {}", i);
            // The arm before this one, counted round the ring: arm 5 gives 4, and arm 0 gives 15,
            // which closes it. Adding 15 instead of taking away 1 keeps the number from going
            // negative.
            const std::string before = fmt::format("Arm {}", (i + 15) % 16);
            EXPECT_EQ(Get<AnimationRideElement>(arm).LoopDelay(), static_cast<float>(i));
            EXPECT_EQ(Get<TransformLookAtTransform>(arm + "/Edge/Plane").target, &Get(before + "/Edge").GetTransform());
            EXPECT_EQ(Get<TransformLookAtTransform>(arm + "/Pivot").target,
                      &Get(before + "/Pivot/Sleigh").GetTransform());
            const HingeJoint& sleigh = Get<HingeJoint>(arm + "/Pivot/Sleigh");
            EXPECT_FALSE(sleigh.UsesLimits());
            EXPECT_EQ(sleigh.Limits(), (HingeLimits{-5, 60}));
            EXPECT_EQ(sleigh.Spring().damper, ownDamper ? 20 : 2);
        }
    }
}

} // namespace
