/*
 * Seats a visitor, works its restraint and lets it get up again. The tasks share the seat
 * variable, and the body hangs below that seat from PerformSeating until FreeUpSeat detaches it.
 * Since FreeUpSeat also empties the variable, tasks that need the seat or its restraint have to
 * run before it. The restraint tasks share one lookup in their base class and differ in what they
 * do once the ride's rules are found.
 */
#include "visitors/tasks/SeatTasks.h"

#include "engine/animation/Tween.h"
#include "ride/registry/Ride.h"
#include "visitors/queues/VisitorClaims.h"
#include "visitors/seats/CharacterAnimationInformation.h"
#include "visitors/staff/UsableRestraintProvider.h"
#include "visitors/tasks/TaskHelpers.h"

using namespace engine;
using enum TaskStatus;

void SeatTask::Describe(Fields<SeatTask>& fields)
{
    fields.Required("seatObject", &SeatTask::seatObject);
}

void PerformSeating::OnSetUp()
{
    animator = Owner().FindComponent<Animator>();
    if (animator)
        culling = animator->Culling();
}

void PerformSeating::OnStart()
{
    seatingClock.reset();
    if (!seatObject.Get())
        return;
    Transform& body = Owner().GetTransform();
    // A tween still running on the body would go on changing it against the values set below.
    KillTweens(body);
    body.SetParent(seatObject.Get());
    // The present scale is the tween's goal, so it has to be read before the scale is set to zero.
    // In the other order the body would grow from nothing to nothing.
    TweenScale(body, body.LocalScale(), 0.5f).SetEase(Ease::InOutBounce);
    body.SetLocalScale(Vector3::Zero);
    body.SetLocalPosition(Vector3::Zero);
    body.SetLocalRotation(Quaternion::Identity);
}

TaskStatus PerformSeating::OnUpdate()
{
    constexpr double SettlingSeconds = 1;
    auto* character = Owner().FindComponent<CharacterAnimationInformation>();
    if (!seatObject.Get() || !character || !animator)
        return Failure;
    // Set again on each update until the task finishes. Speed 0 holds the animator still, and
    // OnEnd lets it run again.
    animator->SetCulling(AnimatorCulling::AlwaysAnimate);
    animator->SetBool("sitting", true);
    animator->Play("Ride Seating", 0, 1);
    animator->SetSpeed(0);
    // The first update only starts the clock, so placing by the hip begins with the second.
    // Started at 10.0, the task still runs at 10.9 and finishes from 11.0 on.
    if (!seatingClock) {
        seatingClock = Time::RealNow();
        return Running;
    }

    character->PlaceByHipPosition();
    if (Time::RealNow() - *seatingClock < SettlingSeconds)
        return Running;
    character->SetSeatingStatus(true);
    if (auto* seat = ComponentOn<IRideSeat>(seatObject))
        seat->SetFinallySeated(true);
    return Success;
}

// Undoes the culling and the halt, but leaves "sitting" set; FreeUpSeat clears that.
void PerformSeating::OnEnd()
{
    if (!animator)
        return;
    animator->SetSpeed(1);
    animator->SetCulling(culling);
}

void MarkSeatAsFree::OnStart()
{
    auto* seat = ComponentOn<IRideSeat>(seatObject);
    if (!seat)
        return;
    // Drops the visitor's claim along with the seat, so that it no longer refers to one that
    // somebody else may take.
    if (auto* claims = Owner().FindComponent<VisitorClaims>())
        claims->seat = nullptr;
    seat->FreeUp();
}

void FreeUpSeat::OnStart()
{
    if (!seatObject.Get())
        return;
    seatObject.Set(nullptr);
    Transform& body = Owner().GetTransform();
    body.SetParent(nullptr);
    body.SetLocalRotation(Quaternion::Identity);
    body.SetLocalScale(Vector3::One);
    if (auto* animator = Owner().FindComponent<Animator>())
        animator->SetBool("sitting", false);
    if (auto* character = Owner().FindComponent<CharacterAnimationInformation>())
        character->SetSeatingStatus(false);
}

void AbstractIndividualRestraintBehavior::OnStart()
{
    auto* restraint = ComponentOn<IRestraintProvider>(seatObject);
    // The seat can be dereferenced here because a restraint was found on it.
    const rides::Ride* ride = restraint ? rides::Ride::AssociatedRide(*seatObject.Get()) : nullptr;
    if (const auto* rules = ride ? ride->FindInChildren<rides::IVisitorRestraintBehaviorProvider>() : nullptr)
        workOnRestraint(*restraint, *rules);
}

void CloseMyRestraints::workOnRestraint(IRestraintProvider& restraint,
                                        const rides::IVisitorRestraintBehaviorProvider& rules)
{
    if (!rules.VisitorCanClosesRestraints())
        return;
    restraintProvider = restraint;
    startTime = Time::Now();
    if (auto* animator = Owner().FindComponent<Animator>(); animator && rules.BlockCloseAnimation())
        animator->SetTrigger("closeBuegel");
}

TaskStatus CloseMyRestraints::OnUpdate()
{
    constexpr double ReachingSeconds = 0.5;
    // Stays null when the ride's rules forbid closing or no restraint was found; the task then
    // succeeds at once.
    if (!restraintProvider)
        return Success;
    if (Time::Now() - startTime <= ReachingSeconds)
        return Running;
    restraintProvider->CloseRestraint();
    return Success;
}

void OpenMyRestraints::workOnRestraint(IRestraintProvider& restraint,
                                       const rides::IVisitorRestraintBehaviorProvider& rules)
{
    if (rules.VisitorOpensRestraints())
        restraint.OpenRestraint();
}
