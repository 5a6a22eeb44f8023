/*
 * Measures how far a seated visitor turns and moves in each frame, and makes cheers and an upset
 * stomach of it. A change of seating reaches seatingChanged, which starts findRide; DoUpdate does
 * nothing until that has found the ride's parameters. From then on a frame with enough excitement
 * starts decide, which may draw a cheer and then holds off further decisions for some seconds
 * through the decided flag.
 */
#include "visitors/reactions/AgentWavingController.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "visitors/seats/CharacterAnimationInformation.h"

#include <ranges>

using namespace engine;

namespace {

constexpr int NoCheer = -1;
constexpr std::array baseCalmAnimations{0, 2, 4, 5};
constexpr std::array baseExcitedAnimations{1, 3};
constexpr float BoredUpTo = 30;
constexpr float CalmUpTo = 70;
/// Seconds.
constexpr float decisionDelayMinimum = 3;
constexpr float decisionDelayMaximum = 10;

int drawCheer(std::span<const int> cheers, const std::vector<int>& blacklist)
{
    auto allowed = cheers | std::views::filter([&](int type) { return !Contains(blacklist, type); });
    const auto count = static_cast<int>(std::ranges::distance(allowed));
    // When the blacklist covers the whole set, the result is -1, and no index is drawn for an
    // empty range.
    return count == 0 ? NoCheer : *std::ranges::next(allowed.begin(), Random::Range(0, count));
}

} // namespace

void AgentWavingController::Describe(Fields<AgentWavingController>& fields)
{
    fields.Optional("animator", &AgentWavingController::animator);
}

Status AgentWavingController::Validate() const
{
    if (!FindComponent<AgentVomitController>() || !FindComponent<CharacterAnimationInformation>())
        return Fail("it needs an AgentVomitController and a CharacterAnimationInformation beside it");
    return {};
}

void AgentWavingController::OnWake()
{
    if (!animator)
        animator = FindComponent<Animator>();
    vomitController = FindComponent<AgentVomitController>();
    legController = FindInChildren<AgentLegController>();
}

void AgentWavingController::OnEnable()
{
    // OnDisable may have stopped decide before it cleared the flag, and a flag left set would end
    // all cheering.
    decided = false;
    seatingChanged(false);
    FindComponent<CharacterAnimationInformation>()->SeatingStatusChanged.Subscribe(
        this, &AgentWavingController::seatingChanged);
    ListedUpdate::OnEnable();
}

void AgentWavingController::OnDisable()
{
    ListedUpdate::OnDisable();
    StopAllRoutines();
    // decide may have been stopped during the tenth of a second in which a cheer is set.
    cheer(NoCheer);
    if (auto* character = FindComponent<CharacterAnimationInformation>())
        character->SeatingStatusChanged.Unsubscribe(this);
}

void AgentWavingController::cheer(int type)
{
    if (animator)
        animator->SetInt("cheerType", type);
}

void AgentWavingController::resetPosition()
{
    lastPosition = GetTransform().Position();
    lastRotation = GetTransform().Rotation();
}

void AgentWavingController::seatingChanged(bool seated)
{
    if (legController) {
        legController->IsSeated = seated;
        legController->ResetLegs();
    }
    rideController = nullptr;
    // Every set of the seating status raises the event, so an earlier search may still be running.
    // Left alone, it could give a ride to a visitor who has got up.
    search.Stop();
    if (seated)
        search = StartRoutine(findRide());
    else
        cheer(NoCheer);
}

Routine AgentWavingController::findRide()
{
    while (!rideController) {
        co_await Seconds(0.2f);
        rideController = FindInParents<RideExcitementParameterController>();
    }
    // Without this, the first frame would count the whole way from the place measured last,
    // perhaps on an earlier ride.
    resetPosition();
    if (legController)
        legController->Enabled = rideController->rideExcitementParameter->MoveableFeet;
}

void AgentWavingController::DoUpdate()
{
    if (!rideController)
        return;
    const float turned = Angle(lastRotation, GetTransform().Rotation());
    const float moved = Distance(lastPosition, GetTransform().Position());
    resetPosition();
    // The stomach also takes in the turning during the pause between decisions, so this stands
    // before the check of decided.
    if (vomitController)
        vomitController->SetStomachUpsetness(vomitController->StomachUpsetness() + turned);
    if (decided)
        return;

    const RideExcitementParameter& ride = *rideController->rideExcitementParameter;
    // At the default sensitivities of 20, a frame with 1 degree and 0.8 metres gives 36, which is
    // above 30 and so starts decide.
    const float excitement = turned * ride.RotationChangeSensitivity + moved * ride.PositionChangeSensitivity;
    if (excitement > BoredUpTo)
        StartRoutine(decide(excitement));
    else
        cheer(NoCheer);
}

Routine AgentWavingController::decide(float excitement)
{
    // Set before the first wait, so that the following frames start no second decision.
    decided = true;
    // An excitement of 36 beats the draws from 10 to 35, which are 26 of the 90 possible, and then
    // picks from the calm set.
    if (excitement > static_cast<float>(Random::Range(10, 100))) {
        const std::vector<int>& blacklist = rideController->rideExcitementParameter->AnimationBlacklist;
        cheer(excitement > CalmUpTo ? drawCheer(baseExcitedAnimations, blacklist)
                                    : drawCheer(baseCalmAnimations, blacklist));
        co_await Seconds(0.1f);
        cheer(NoCheer);
    }
    // The pause follows a failed draw as well; otherwise a visitor would draw again in the next
    // frame, and cheer far more often.
    co_await Seconds(Random::Range(decisionDelayMinimum, decisionDelayMaximum));
    decided = false;
}
