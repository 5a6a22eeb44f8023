/*
 * Lets animated figures follow navigation agents round a wall and up steps, with the walk cycle
 * moving the body. Each frame the leash turns the agent's lead over the body into blend
 * parameters, and the resulting root motion sets the body's position. The agents do not move the
 * bodies themselves, so the leash also has to hold them back when the figure falls behind.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "support/SceneTest.h"

#include <algorithm>

namespace engine {
namespace {

/// The agent leads, the walk cycle carries the body after it, and the body holds the agent on a leash.
struct Leash : Component, IRootMotionListener {
    void OnFrame() override
    {
        NavAgent& agent = *FindComponent<NavAgent>();
        const Vector3 body = GetTransform().Position();
        const Vector3 lead = agent.NextPosition() - body;
        // Smoothed in the body's own axes, because the blend's x and z mean sideways and forward.
        // The share grows with the frame time: at 0.015 s it is a tenth.
        smoothLead = Lerp(smoothLead, GetTransform().InverseTransformDirection(lead), Time::Delta() / 0.15f);
        // The speed that would close the gap in one frame: 0.02 m in 0.02 s asks for 1 m/s.
        const Vector3 velocity = smoothLead / Time::Delta();
        const bool move = agent.HasPath() && agent.RemainingDistance() > agent.radius && velocity.Length() > 0.1f;
        // A standing figure pulls its agent back to itself, and a lead beyond the radius is
        // halved; otherwise the agent would walk off alone.
        if (!move)
            agent.SetNextPosition(body);
        else if (lead.Length() > agent.radius)
            agent.SetNextPosition(body + lead / 2);
        FindComponent<Animator>()->SetFloat("x", move ? velocity.x : 0);
        FindComponent<Animator>()->SetFloat("z", move ? velocity.z : 0);
    }

    void OnRootMotion(const RootMotion& motion) override
    {
        // The clips move only in x and z, so the height comes from the agent, which knows the
        // steps.
        GetTransform().SetPosition({motion.position.x, FindComponent<NavAgent>()->NextPosition().y, motion.position.z});
    }

    Vector3 smoothLead;
};

using RootMotionWalkTest = SceneTest;

TEST_F(RootMotionWalkTest, FiguresThatTheirWalkCycleMovesFollowTheirAgentsRoundAWallAndUpSteps)
{
    // Must come before Load, whose script names Leash.
    Register<Leash>();
    // Every other agent has a speed of 4, though no clip is faster than 1.4, so these run ahead
    // and strain the leash.
    Load(R"(
        local function stride(x, z)
            return { at = {x, z}, clip = AnimationClip { loop = true, velocity = {x, 0, z} } }
        end
        local graph = AnimationGraph { parameters = { x = 0, z = 0 }, start = "Walk", states = { Walk = {
            by = { "x", "z" }, blend = { stride(0, 0), stride(0, 1.4), stride(-1, 0), stride(1, 0) } } } }
        local scene = { Object "Ground" {
            NavSurface { size = {40, 1, 40}, center = {0, -0.5, 0} },
            NavSurface { size = {10, 3, 1}, center = {0, 1.5, 0}, walkable = false },
            NavSurface { size = {1.2, 0.2, 0.3}, center = {0, 0.1, 5.55} },
            NavSurface { size = {1.2, 0.4, 0.3}, center = {0, 0.2, 5.85} },
            NavSurface { size = {24, 0.6, 8}, center = {0, 0.3, 10} } } }
        for i = 1, 16 do
            scene[#scene + 1] = Object "Figure" { position = {i - 8, 0, -8}, Leash {}, Animator { graph = graph },
                NavAgent { updatePosition = false, speed = i % 2 == 0 and 4 or 1.4, avoidancePriority = i * 7 % 50 } }
        end
        return scene)");
    const Refs<NavAgent> agents = FindAllLoaded<NavAgent>();
    for (NavAgent* agent : agents)
        agent->SetDestination({-agent->GetTransform().Position().x, 0.6f, 12});
    const auto onTheWay = [&] {
        return std::ranges::count_if(agents, [](const NavAgent* agent) {
            return Distance(agent->GetTransform().Position(), agent->Destination()) > 2 * agent->radius;
        });
    };
    EXPECT_TRUE(RunUntil([&] { return onTheWay() == 0; }, 45)) << onTheWay() << " have not arrived";
}

} // namespace
} // namespace engine
