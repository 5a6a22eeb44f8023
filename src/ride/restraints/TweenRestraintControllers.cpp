/*
 * Moves restraints by playing one tween forwards or backwards, with flags that tell the resting
 * states from the moving ones. At start a subclass puts the restraint in its closed pose and
 * supplies the tween, and the base then opens it. The end of opening comes from the tween's
 * completion, the end of closing from a check each frame.
 */
#include "ride/restraints/TweenRestraintControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

void TweenRestraintController::Describe(engine::Fields<TweenRestraintController>& fields)
{
    fields.Optional("duration", &TweenRestraintController::duration);
    fields.Optional("mainRestraint", &TweenRestraintController::mainRestraint);
}

engine::Status TweenRestraintController::Validate() const
{
    if (duration <= 0)
        return engine::Fail("duration must be above 0");
    return {};
}

void TweenRestraintController::OnStart()
{
    // Runs once, since it reads the authored pose and then moves the restraint away from it.
    openTween = prepareOpening(mainRestraint ? *mainRestraint : GetTransform()).Keep().OwnedBy(this);
    openTween.OnComplete([this] {
        // The flags are settled before the event, as listeners may ask for the state while it is
        // raised.
        onOpeningDone();
        opened = true;
        fireOpen();
    });
    Open();
}

void TweenRestraintController::OnFrame()
{
    // A backward move has ended when the tween is back at 0. Until then opened keeps its value,
    // and both flags fall together to give IsClosed.
    if (closing && openTween.Elapsed() == 0)
        closing = opened = false;
}

void TweenRestraintController::Open()
{
    if (IsOpened() && IsOpening())
        return;
    openTween.PlayForward();
    opening = true;
    closing = false;
    onMoveBegan();
}

void TweenRestraintController::Close()
{
    if (IsClosed())
        return;
    openTween.PlayBackward();
    opening = false;
    closing = true;
    onMoveBegan();
    fireClosing();
}

void PositionMovingRestraintController::Describe(engine::Fields<PositionMovingRestraintController>& fields)
{
    fields.Inherit<TweenRestraintController>();
    fields.Optional("relativeMovementToAddOnClose", &PositionMovingRestraintController::relativeMovementToAddOnClose);
}

engine::Tween PositionMovingRestraintController::prepareOpening(engine::Transform& restraint)
{
    const engine::Vector3 openedLocalPosition = restraint.LocalPosition();
    restraint.SetLocalPosition(openedLocalPosition + relativeMovementToAddOnClose);
    // An authored x of 1 with 0.2 to add closes at 1.2 and opens at 0.8, so the travel is twice
    // the offset.
    return engine::TweenLocalPosition(restraint, openedLocalPosition - relativeMovementToAddOnClose, duration);
}

void RotationRestraintController::Describe(engine::Fields<RotationRestraintController>& fields)
{
    fields.Inherit<TweenRestraintController>();
    fields.Optional("durationRandomPercentage", &RotationRestraintController::durationRandomPercentage);
    fields.Optional("localEulersToAddOnClose", &RotationRestraintController::localEulersToAddOnClose);
    fields.Optional("useSound", &RotationRestraintController::useSound);
}

engine::Tween RotationRestraintController::prepareOpening(engine::Transform& restraint)
{
    const engine::Quaternion open = restraint.LocalRotation();
    // An authored angle of 10 with 60 to add closes at 70 and opens back to 10.
    restraint.SetLocalEulerAngles(open.EulerAngles() + localEulersToAddOnClose);
    return engine::TweenLocalRotation(restraint, open, duration);
}

void RotationRestraintController::onMoveBegan()
{
    // Drawn anew for each move. At 0.2 the scale lies between 0.8 and 1.2, so a duration of 1
    // second takes about 0.83 to 1.25 seconds.
    openTween.SetTimeScale(1 + engine::Random::Range(-durationRandomPercentage, durationRandomPercentage));
    if (auto* sound = useSound ? FindComponent<engine::AudioSource>() : nullptr)
        sound->Play();
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
