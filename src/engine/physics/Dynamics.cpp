/*
 * Steps the solver's world in sub-steps, and calls on the registered bodies and hinges before,
 * between and after them. Both lists hold plain pointers: whoever owns a SimulatedBody or
 * SimulatedHinge must call Remove() before destroying it. The hinges are put in order from the
 * carriers down at the next step after one is added.
 */
#include "engine/physics/Dynamics.h"

#include "engine/core/Lists.h"
#include "engine/physics/SimulatedBody.h"
#include "engine/physics/SimulatedHinge.h"

#include <unordered_map>

namespace engine {

Dynamics::Dynamics() : world(MakeOdeWorld(Gravity)), contacts(dJointGroupCreate(0)) {}

std::unique_ptr<SimulatedBody> Dynamics::Add(RigidBody& body)
{
    unlinkFrom(body);
    auto simulated = std::make_unique<SimulatedBody>(world.get(), body);
    bodies.push_back(simulated.get());
    return simulated;
}

void Dynamics::Remove(SimulatedBody& body)
{
    // The hinges let go of the body while it still exists.
    unlinkFrom(body.Owner());
    std::erase(bodies, &body);
}

void Dynamics::Add(SimulatedHinge& hinge)
{
    hinges.push_back(&hinge);
    // The newcomer may carry hinges that are already listed. Sorting waits for the next step, so
    // enabling many at once costs one sort. Remove() needs none, as erasing keeps the order of the
    // rest.
    sorted = false;
}

void Dynamics::Remove(SimulatedHinge& hinge)
{
    std::erase(hinges, &hinge);
}

void Dynamics::OnBeforePhysics()
{
    for (SimulatedHinge* hinge : hinges)
        hinge->BeginFrame();
}

void Dynamics::OnPhysicsStep()
{
    if (bodies.empty())
        return;
    if (!std::exchange(sorted, true))
        sortHinges();
    const float step = Time::Delta();
    const float lag = Time::PhysicsLag();
    const float subStep = step / SubSteps;

    for (SimulatedBody* body : bodies)
        body->TakeSettings();
    for (SimulatedHinge* hinge : hinges)
        hinge->BeginStep(step, lag);
    for (SimulatedBody* body : bodies)
        body->BeginStep();

    for (int i = 0; i < SubSteps; ++i) {
        for (SimulatedBody* body : bodies)
            body->BeginSubStep(subStep, contacts.get());
        for (SimulatedHinge* hinge : hinges)
            hinge->BeginSubStep(i, subStep);
        dWorldStep(world.get(), subStep);
        // Contacts hold for one solver step only. Left in the group, they would go on acting at
        // places where the bodies no longer touch.
        dJointGroupEmpty(contacts.get());
        for (SimulatedBody* body : bodies)
            body->EndSubStep();
    }

    for (SimulatedHinge* hinge : hinges)
        hinge->EndStep(step);
    for (SimulatedBody* body : bodies)
        body->EndStep(step);
}

void Dynamics::OnAfterPhysics()
{
    const float lag = Time::PhysicsLag();
    for (SimulatedHinge* hinge : hinges)
        hinge->Place(lag);
}

// A late callback may have moved a carrier again.
void Dynamics::OnLayout()
{
    for (SimulatedHinge* hinge : hinges)
        hinge->EndFrame();
    OnAfterPhysics();
}

void Dynamics::unlinkFrom(const RigidBody& body)
{
    for (SimulatedHinge* hinge : hinges)
        hinge->UnlinkFrom(body.GetTransform());
}

// Ranks a hinge after those on the objects above it and on or above its carrier. If an arm and its
// child cabin both have hinges, the cabin's walk reaches the arm first, so the arm gets 0 and the
// cabin 1, whichever was enabled first.
void Dynamics::sortHinges()
{
    std::unordered_map<const Transform*, SimulatedHinge*> waiting;
    for (SimulatedHinge* hinge : hinges)
        waiting.emplace(&hinge->Owner().GetTransform(), hinge);

    std::unordered_map<const SimulatedHinge*, std::size_t> ranks;
    const auto rankUpwards = [&](const auto& self, const Transform* transform) -> void {
        if (!transform)
            return;
        self(self, transform->Parent());
        // Taking the hinge out before following its carrier ranks it just once, and ends the walk
        // even if carriers form a ring.
        if (auto node = waiting.extract(transform)) {
            self(self, node.mapped()->Carrier());
            ranks.emplace(node.mapped(), ranks.size());
        }
    };
    for (const SimulatedHinge* hinge : hinges)
        rankUpwards(rankUpwards, &hinge->Owner().GetTransform());
    SortBy(hinges, [&](const SimulatedHinge* hinge) { return ranks[hinge]; });
}

} // namespace engine
