/*
 * Weighs chairs hung by hinges from a ring in the engine against the same chairs built straight on
 * ODE. Each iteration steps the engine's world and then the bare one by the same time, but only
 * the engine's share is given to the benchmark as iteration time. The bare ring turns even when
 * the engine's ring rests, which is why the two cases have such different limits.
 */
#include "Measure.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Ode.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float StepSeconds = 0.02f;
constexpr int SubSteps = 4;
constexpr float Radius = 4;
constexpr float DegreesPerSecond = 90;

// Index 6 of 24 stands at 90 degrees. The count must not be zero.
Vector3 placeOnRing(int index, int count)
{
    return Quaternion::Euler(0, 360.0f * static_cast<float>(index) / static_cast<float>(count), 0) *
           Vector3{Radius, 0, 0};
}

/// Chairs on a turning ring, with no more than the solver needs for them.
class BareRing {
public:
    explicit BareRing(int count) : world(MakeOdeWorld(Gravity))
    {
        for (int i = 0; i < count; ++i) {
            const Vector3 at = placeOnRing(i, count);
            const dBodyID carrier = carriers.emplace_back(dBodyCreate(world.get()));
            // A kinematic body follows the velocity it is given and ignores the pull of its joint,
            // so the carriers lead and the chairs swing.
            dBodySetKinematic(carrier);
            dBodySetPosition(carrier, at.x, at.y, at.z);
            const dBodyID chair = dBodyCreate(world.get());
            dBodySetFiniteRotationMode(chair, 1);
            // ODE places a body by its centre of mass, so this matches the centre that buildRing
            // sets 2 below the hinge.
            dBodySetPosition(chair, at.x, at.y - 2, at.z);
            const dJointID hinge = dJointCreateHinge(world.get(), nullptr);
            dJointAttach(hinge, chair, carrier);
            dJointSetHingeAnchor(hinge, at.x, at.y, at.z);
            dJointSetHingeAxis(hinge, 1, 0, 0);
            // With unlimited force and a target speed of zero the motor alone would lock the
            // hinge. A CFM of 1 softens it into a damper of strength 1, like the one in buildRing.
            dJointSetHingeParam(hinge, dParamFMax, dInfinity);
            dJointSetHingeParam(hinge, dParamCFM, 1);
        }
    }

    void Step()
    {
        const double spin = Radians(DegreesPerSecond);
        for (int i = 0; i < SubSteps; ++i) {
            for (const dBodyID carrier : carriers) {
                const dReal* at = dBodyGetPosition(carrier);
                // Keeps the speed at spin * Radius, about 6.28 units a second, whatever the
                // carrier's distance from the axis.
                const double scale = spin * Radius / std::sqrt(at[0] * at[0] + at[2] * at[2]);
                dBodySetLinearVel(carrier, at[2] * scale, 0, -at[0] * scale);
                dBodySetAngularVel(carrier, 0, spin, 0);
            }
            dWorldStep(world.get(), StepSeconds / SubSteps);
        }
    }

private:
    OdeWorld world;
    std::vector<dBodyID> carriers;
};

/// The same chairs, four objects deep as on a ride.
Transform& buildRing(int count)
{
    Transform& ring = CreateObject("Ring", &CreateObject("Ride").GetTransform()).GetTransform();
    for (int i = 0; i < count; ++i) {
        Transform& arm = CreateObject("Arm", &ring).GetTransform();
        arm.SetLocalPosition(placeOnRing(i, count));
        Object& chair = CreateObject("Chair", &arm);
        chair.Add<RigidBody>().SetCenterOfMass(Vector3{0, -2, 0});
        chair.Add<HingeJoint>().SetSpring({.damper = 1});
    }
    return ring;
}

void HingesOnARing(benchmark::State& state, float share, double limit)
{
    const int count = static_cast<int>(state.range());
    World world;
    Transform& ring = buildRing(count);
    BareRing bareRing(count);
    for (int i = 0; i < 100; ++i)
        world.Step(StepSeconds);

    double ours = 0;
    double bare = 0;
    double allocations = 0;
    for (auto _ : state) {
        const double before = Allocations();
        const double seconds = SecondsOf([&] {
            // At share 0 the ring's transform is not touched at all, not even by a turn of zero.
            // At share 1 it turns 1.8 degrees a step.
            if (share > 0)
                ring.Rotate(Vector3{0, DegreesPerSecond * share * StepSeconds, 0});
            world.Step(StepSeconds);
        });
        allocations += Allocations() - before;
        state.SetIterationTime(seconds);
        ours += seconds;
        bare += SecondsOf([&] { bareRing.Step(); });
    }
    Report(state, {{"times bare ODE", ours / bare, limit}, {"allocations", allocations, 0}});
}

BENCHMARK_CAPTURE(HingesOnARing, turning, 1, 2)->Arg(24)->Arg(200)->UseManualTime()->Iterations(2000);
BENCHMARK_CAPTURE(HingesOnARing, asleep, 0, 0.25)->Arg(200)->UseManualTime()->Iterations(2000);

} // namespace
