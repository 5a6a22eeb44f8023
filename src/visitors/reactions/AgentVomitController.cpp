/*
 * Weighs the turning that AgentWavingController adds through SetStomachUpsetness against a steady
 * recovery, and plays a bout of sickness once the drawn limit is passed. DoUpdate starts the bout
 * through Vomit; holdBack then waits for the visitor to leave the seat unless it is forced, and
 * beSick runs the effects. DeactivateAnimation ends a bout, clears the upset and draws new
 * personal limits.
 */
#include "visitors/reactions/AgentVomitController.h"

#include "audio/effects/SoundSpawner.h"
#include "audio/effects/VariableSound.h"
#include "engine/particles/ParticleSystem.h"
#include "visitors/seats/CharacterAnimationInformation.h"

using namespace engine;

namespace {

/// Particles a second.
constexpr float emissionRate = 40;
/// Seconds.
constexpr float startDelay = 0.2f;
constexpr float fullPowerDuration = 2;
constexpr float fadeDuration = 1;

} // namespace

void AgentVomitController::Describe(Fields<AgentVomitController>& fields)
{
    fields.Optional("animator", &AgentVomitController::animator);
    fields.Required("vomitAttachTransform", &AgentVomitController::vomitAttachTransform);
    fields.Required("vomitTemplate", &AgentVomitController::vomitTemplate);
    fields.Optional("vomitSound", &AgentVomitController::vomitSound);
}

void AgentVomitController::OnEnable()
{
    if (!animator)
        animator = FindComponent<Animator>();
    DeactivateAnimation();
    ListedUpdate::OnEnable();
}

void AgentVomitController::OnDisable()
{
    ListedUpdate::OnDisable();
    StopAllRoutines();
    // A stopped bout never reaches its own DeactivateAnimation, so it is called here. A
    // readyToVomit left true would keep DoUpdate from doing anything.
    DeactivateAnimation();
}

void AgentVomitController::RandomizeVomitThreshhold()
{
    StomachRegeneration = Random::Range(50.0f, 300.0f);
    vomitTreshhold = Random::Range(2000.0f, 10000.0f);
    delayBeforeVomit = Random::Range(1.0f, 5.0f);
    ChanceToVomitOnRide = static_cast<float>(Random::Range(0, 5));
}

void AgentVomitController::DeactivateAnimation()
{
    if (animator)
        animator->ResetTrigger("vomit");
    if (vomitParticleSystem)
        vomitParticleSystem->Stop();
    stomachUpsetness = 0;
    readyToVomit = false;
    RandomizeVomitThreshhold();
}

void AgentVomitController::DoUpdate()
{
    constexpr float NotAgain = 1000;
    if (readyToVomit)
        return;
    // Turning has to outpace the recovery: 360 degrees a second against 50 leaves 310, which
    // passes a limit of 2000 after about 6.5 seconds.
    stomachUpsetness = std::max(stomachUpsetness - StomachRegeneration * Time::Delta(), 0.0f);
    if (stomachUpsetness <= vomitTreshhold)
        return;
    Vomit(ChanceToVomitOnRide <= 1);
    // Vomit has just drawn a new chance. This replaces it until DeactivateAnimation draws again,
    // so that a second bout started in between is not forced.
    ChanceToVomitOnRide = NotAgain;
    stomachUpsetness = 0;
}

void AgentVomitController::Vomit(bool forced)
{
    StartRoutine(holdBack(forced));
    // holdBack waits at least a tenth of a second before it reads delayBeforeVomit, so it uses the
    // delay drawn here.
    RandomizeVomitThreshhold();
}

bool AgentVomitController::isSeated() const
{
    const auto* character = FindComponent<CharacterAnimationInformation>();
    return character && character->Seated();
}

Routine AgentVomitController::holdBack(bool forced)
{
    readyToVomit = true;
    while (readyToVomit) {
        readyToVomit = isSeated() && !forced;
        co_await Seconds(0.1f);
    }
    if (!forced)
        co_await Seconds(delayBeforeVomit);
    co_await beSick();
}

Routine AgentVomitController::beSick()
{
    // A forced bout in the seat shows particles and plays its sound, but leaves the seated pose
    // alone.
    if (animator && !isSeated())
        animator->SetTrigger("vomit");
    if (!vomitParticleSystem)
        vomitParticleSystem = Instantiate(*vomitTemplate, vomitAttachTransform).FindComponent<ParticleSystem>();
    // The particle system is kept between bouts, and the last fade left its rate near zero.
    vomitParticleSystem->emissionRate = emissionRate;
    if (vomitSound)
        SoundSpawner::Instance().PlaySound(*vomitSound, GetTransform().Position());

    co_await Seconds(startDelay);
    vomitParticleSystem->Play();
    co_await Seconds(fullPowerDuration);
    for (float loopTime = 0; loopTime < fadeDuration; loopTime += Time::Delta()) {
        // Half a second into the fade the rate is 20.
        vomitParticleSystem->emissionRate = emissionRate * (1 - loopTime / fadeDuration);
        co_await NextFrame();
    }
    DeactivateAnimation();
}
