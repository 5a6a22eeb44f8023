/*
 * Swings a row of arms by shifting the limits of their hinges, in each update a step nearer to the
 * angle that the selected program's curves give. OnStart collects the hinges from arms, so clones
 * must have been assigned by then. After a change of program the outgoing one moves the arms first
 * and the new one after it, with weights that add up to 1, until the transition is over. Each of
 * the two has its own loop position, which moveArms() advances.
 */
#include "ride/special/JumperArmRideElement.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/physics/HingeJoint.h"

namespace VLM::Simulations::KLT::RideControl::Custom {
namespace {

// A share of one loop, at most 7 percent, so that the arms do not move in perfect step.
constexpr float LargestOffset = 0.07f;
constexpr float WindowDegrees = 1;
constexpr int PhaseCandidates = 10;

} // namespace

void JumperArmRideElement::Describe(engine::Fields<JumperArmRideElement>& fields)
{
    fields.Inherit<AbstractControlableRideElement>();
    fields.Optional("arms", &JumperArmRideElement::arms);
    fields.Required("jumpHeightElement", &JumperArmRideElement::jumpHeightElement);
    fields.Required("jumpSpeedElement", &JumperArmRideElement::jumpSpeedElement);
    fields.Required("maxRotation", &JumperArmRideElement::maxRotation);
    fields.Optional("minRotation", &JumperArmRideElement::minRotation);
    fields.Required("programs", &JumperArmRideElement::programs);
    fields.Optional("secondsNeededForProgramTransition", &JumperArmRideElement::secondsNeededForProgramTransition);
    fields.Optional("speed", &JumperArmRideElement::speed);
}

engine::Status JumperArmRideElement::Validate() const
{
    if (programs.empty())
        return engine::Fail("needs at least one of programs");
    return {};
}

void JumperArmRideElement::OnStart()
{
    for (const engine::Transform* arm : arms) {
        if (auto* hinge = arm ? arm->FindComponent<engine::HingeJoint>() : nullptr) {
            armHinges.emplace_back(hinge);
            // One offset for each hinge. Hinges erased later only leave spare offsets at the end,
            // so an index into armHinges is valid here too.
            randomOffsets.push_back(engine::Random::Range(0.0f, LargestOffset));
        }
    }
}

void JumperArmRideElement::doUpdate()
{
    // The part that a cloner has copied and removes lasts until the end of the first frame.
    if (std::erase(armHinges, nullptr); armHinges.empty())
        return;
    const auto lastIndex = static_cast<float>(programs.size() - 1);
    // The fraction is cut off: with three programs 1.8 selects 1, and anything from 2 up selects
    // 2.
    const auto selected = static_cast<int>(engine::Clamp(TargetRelativeValue(), 0, lastIndex));
    if (selected != currentProgramIndex)
        changeProgram(selected);

    const auto seconds = static_cast<float>(engine::Time::Now() - programTransitionStart);
    // A transition time of 0 never reaches the division. With 2 seconds, half a second gives the
    // new program 0.25 and the old one 0.75.
    const float weight = seconds < secondsNeededForProgramTransition ? seconds / secondsNeededForProgramTransition : 1;
    if (lastProgram && weight < 1)
        moveArms(program(*lastProgram), loopProgressOld, 1 - weight);
    moveArms(program(currentProgramIndex), loopProgress, weight);
}

void JumperArmRideElement::changeProgram(int index)
{
    // The outgoing program goes on from its own position while it fades.
    loopProgressOld = loopProgress;
    const engine::Curve& curve = program(currentProgramIndex).movementCurve;
    const float firstArmAngle = armHinges.front()->Limits().min;
    float nearest = engine::Infinity;
    for (int k = 0; k < PhaseCandidates; ++k) {
        const float time = curve.EndTime() * static_cast<float>(k) / PhaseCandidates;
        const float distance = std::abs(curve.Evaluate(time) * maxRotation - firstArmAngle);
        if (distance < nearest) {
            nearest = distance;
            loopProgress = time;
        }
    }
    programTransitionStart = engine::Time::Now();
    lastProgram = std::exchange(currentProgramIndex, index);
}

void JumperArmRideElement::moveArms(const RideAnimationProgram& pattern, float& phase, float weight)
{
    const engine::Curve& movement = pattern.movementCurve;
    const engine::Curve& distribution = pattern.elementDistributionCurve;
    const float progress = jumpSpeedElement->CurrentRelativeValue() * speed * timeStep();
    const float height =
        pattern.movementCurveDampYFactor * (maxRotation - minRotation) * jumpHeightElement->CurrentRelativeValue();
    // The bound stops a negative speed from taking the position below 0.
    phase = std::max(phase + pattern.movementCurveSpeed * progress, 0.0f);

    // At least 1, so that a single arm does not divide by zero. Five arms give 4 gaps, and the
    // middle one reads the distribution at half its length.
    const auto gaps = static_cast<float>(std::max(engine::Count(armHinges) - 1, 1));
    for (std::size_t i = 0; i < armHinges.size(); ++i) {
        engine::HingeJoint& hinge = *armHinges[i];
        const float delay = distribution.Evaluate(distribution.EndTime() * static_cast<float>(i) / gaps);
        const float target =
            minRotation + movement.Evaluate(movement.EndTime() * (phase + delay + randomOffsets[i])) * height;
        // Goes part of the way from the present limit: from 10 towards 20, progress 0.05 and
        // weight 0.5 give 2 * 0.05 * 0.5 = 0.05 of the way, so 10.5. At speed 0 the arms stay put.
        const float lower =
            engine::Clamp(engine::Lerp(hinge.Limits().min, target, 2 * progress * weight), minRotation, maxRotation);
        hinge.SetLimits({lower, lower + WindowDegrees});
        hinge.SetUseLimits(true);
    }
}

void JumperArmClonesAssigner::Describe(engine::Fields<JumperArmClonesAssigner>& fields)
{
    fields.Required("armController", &JumperArmClonesAssigner::armController);
}

void JumperArmClonesAssigner::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    // A source that the cloner counts and then removes is in this list too; doUpdate() drops its
    // hinge once it is gone.
    armController->arms.insert(armController->arms.end(), clones.begin(), clones.end());
}

} // namespace VLM::Simulations::KLT::RideControl::Custom
