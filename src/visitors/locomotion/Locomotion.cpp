/*
 * Keeps a navigation agent and a walk animation in step, in two ways. LocomotionSimpleAgent checks
 * in each update whether a renderer is visible. If none is, the agent moves the body; otherwise
 * followAgent turns the agent's lead over the body into animation inputs, and OnRootMotion moves
 * the body by the animation's own step. HumanNavAgentAnimation has the agent's desired velocity
 * switch the walk on, and feeds the root motion back as the agent's velocity.
 */
#include "visitors/locomotion/Locomotion.h"

#include "engine/core/Living.h"
#include "engine/core/Random.h"
#include "engine/render/JointedRenderer.h"

#include <algorithm>

using namespace engine;

Status LocomotionSimpleAgent::Validate() const
{
    if (!FindComponent<NavAgent>() || !FindComponent<Animator>())
        return Fail("it needs a NavAgent and an Animator beside it");
    return {};
}

void LocomotionSimpleAgent::OnStart()
{
    agent = FindComponent<NavAgent>();
    anim = FindComponent<Animator>();
    renderers = FindAllInChildren<JointedRenderer>();
    agent->updatePosition = false;
    anim->SetFloat("walkOffset", Random::Value());
}

void LocomotionSimpleAgent::DoUpdate()
{
    constexpr float UnseenSpeed = 4;
    if (!agent || !anim)
        return;
    // settle turns this off for its slide, so it has to be turned on again before each decision.
    agent->updateRotation = true;
    // With no living renderer, none_of is true, and the agent carries the body.
    agent->updatePosition = std::ranges::none_of(Living(renderers), &Renderer::IsVisible);
    if (agent->updatePosition) {
        agent->speed = UnseenSpeed;
        return;
    }
    const bool walks = agent->IsEnabled();
    // followAgent must run before velocity is read below, because it works out this frame's value.
    anim->SetBool("move", walks && followAgent());
    anim->SetFloat("velx", walks ? velocity.x : 0);
    anim->SetFloat("vely", walks ? velocity.y : 0);
}

bool LocomotionSimpleAgent::followAgent()
{
    constexpr float SmoothingSeconds = 0.15f;
    constexpr float ShortestFrame = 1e-5f;
    constexpr float SlowestWalk = 0.1f;

    const Vector3 next = agent->NextPosition();
    const Transform& body = GetTransform();
    const Vector3 lead = next - body.Position();
    // The lead is split along the body's own axes, so 0.3 ahead and 0.1 to the right gives (0.1,
    // 0.3). A frame of 0.03 s moves the smoothed value 0.2 of the way there.
    smoothDeltaPosition = Lerp(smoothDeltaPosition, Vector2{Dot(lead, body.Right()), Dot(lead, body.Forward())},
                               Time::Delta() / SmoothingSeconds);
    // Avoids dividing by a frame time of almost nothing; velocity then keeps its last value.
    if (Time::Delta() > ShortestFrame)
        velocity = smoothDeltaPosition / Time::Delta();

    // The straight line is never the longer way, and is much cheaper to measure.
    const float radius = agent->radius;
    const bool move = agent->HasPath() && velocity.Length() > SlowestWalk &&
                      (Distance(next, agent->PathEnd()) > radius || agent->RemainingDistance() > radius);
    if (!move)
        settle();
    else if (lead.Length() > radius)
        agent->SetNextPosition(body.Position() + lead / 2);
    return move;
}

/// The last step is too short to walk, and is slid.
void LocomotionSimpleAgent::settle()
{
    constexpr float SlideRate = 4;
    Transform& body = GetTransform();
    const Vector3 destination = agent->Destination();
    // With a radius of 0.5, only a body 0.5 to 1 from its destination slides. Nearer counts as
    // arrived.
    if (const float left = Distance(body.Position(), destination); left >= agent->radius && left <= 2 * agent->radius) {
        agent->updateRotation = false;
        body.SetPosition(Lerp(body.Position(), destination, Time::Delta() * SlideRate));
    }
    // Brings the agent back to the body, so that no lead builds up while it stands.
    agent->SetNextPosition(body.Position());
}

void LocomotionSimpleAgent::OnRootMotion(const RootMotion& motion)
{
    if (!agent || !agent->IsEnabled())
        return;
    // An agent that has only just found its footing takes the body along.
    const float height = agent->NextPosition().y;
    const Vector3 stepped = GetTransform().Position() + motion.delta;
    GetTransform().SetPosition({stepped.x, height, stepped.z});
}

void HumanNavAgentAnimation::Describe(Fields<HumanNavAgentAnimation>& fields)
{
    fields.Required("animator", &HumanNavAgentAnimation::animator);
    fields.Required("navMeshAgent", &HumanNavAgentAnimation::navMeshAgent);
}

void HumanNavAgentAnimation::OnFrame()
{
    walking = navMeshAgent->DesiredVelocity().Length() > 0;
    animator->SetBool("Walk", walking);
}

void HumanNavAgentAnimation::OnRootMotion(const RootMotion& motion)
{
    constexpr float TurnRate = 10;
    // A frame time of 0 would make the division below fail.
    if (!walking || Time::Delta() == 0)
        return;
    navMeshAgent->SetVelocity(motion.delta / Time::Delta());
    // The desired velocity may have dropped to zero since OnFrame, and a zero vector gives no
    // direction to look in.
    if (const Vector3 desired = navMeshAgent->DesiredVelocity(); desired != Vector3::Zero) {
        Transform& body = GetTransform();
        body.SetRotation(Lerp(body.Rotation(), Quaternion::LookRotation(desired), Time::Delta() * TurnRate));
    }
}
