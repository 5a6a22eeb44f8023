/*
 * Five small mechanical helpers that derive one transform's motion from others, so that linked
 * ride parts seem to drive each other. Each works by itself and shares no state with the rest. Two
 * of them measure a reference in OnStart, the distance between two points and the object's rest
 * position, so the rig has to stand in its intended shape at that moment. The others take what
 * they need from the current transforms, except that the gear also remembers the last angles it
 * saw.
 */
#include "ride/helpers/Linkages.h"

#include "engine/physics/HingeJoint.h"

void ApplyRotationWithRatio::Describe(engine::Fields<ApplyRotationWithRatio>& fields)
{
    fields.Required("source", &ApplyRotationWithRatio::source);
    fields.Optional("inputAxis", &ApplyRotationWithRatio::inputAxis);
    fields.Optional("outputAxis", &ApplyRotationWithRatio::outputAxis);
    fields.Optional("ratio", &ApplyRotationWithRatio::ratio);
}

engine::Status ApplyRotationWithRatio::Validate() const
{
    // The number indexes a three-part vector in OnLateFrame.
    if (inputAxis < 0 || inputAxis > 2)
        return engine::Fail("inputAxis must be 0, 1 or 2");
    return {};
}

void ApplyRotationWithRatio::OnLateFrame()
{
    const engine::Vector3 input = source->LocalEulerAngles();
    // The exchange stores the new angles and hands back the old ones, so each turn is counted
    // once. With a ratio of 2, going from 10° to 15° turns the object by 10°. Going from 359° to
    // 1° gives -358°, hence -716°, which looks the same as the expected 4°; a ratio of 0.5 would
    // give -179° in place of 1°.
    const engine::Vector3 delta = input - std::exchange(lastInputRotation, input);
    if (delta[inputAxis] != 0)
        GetTransform().Rotate(outputAxis * (delta[inputAxis] * ratio));
}

void ExzentrerKranzTransform::Describe(engine::Fields<ExzentrerKranzTransform>& fields)
{
    fields.Required("armRotor", &ExzentrerKranzTransform::armRotor);
    fields.Required("exzentrerMotor", &ExzentrerKranzTransform::exzentrerMotor);
    fields.Required("exzentrerTargetPosition", &ExzentrerKranzTransform::exzentrerTargetPosition);
    fields.Required("kranzRotator", &ExzentrerKranzTransform::kranzRotator);
    fields.Optional("inFixedUpdate", &ExzentrerKranzTransform::inFixedUpdate);
    fields.Optional("counterRotation", &ExzentrerKranzTransform::counterRotation);
}

void ExzentrerKranzTransform::OnLateFrame()
{
    // The flag lets just one of the two callbacks do the work.
    if (!inFixedUpdate)
        follow();
}

void ExzentrerKranzTransform::OnPhysicsStep()
{
    if (inFixedUpdate)
        follow();
}

void ExzentrerKranzTransform::follow()
{
    GetTransform().SetPose(exzentrerTargetPosition->Position(), exzentrerTargetPosition->Rotation());
    // Taken axis by axis: an arm at 90°, a counter rotation of 10° and an eccentric at 30° leave
    // the crown at 50°.
    kranzRotator->SetLocalEulerAngles(armRotor->LocalEulerAngles() - counterRotation -
                                      exzentrerMotor->LocalEulerAngles());
}

void KeepDistanceByRotatingObject::Describe(engine::Fields<KeepDistanceByRotatingObject>& fields)
{
    fields.Inherit<SteppedHelper>();
    fields.Optional("axisToRotateAround", &KeepDistanceByRotatingObject::axisToRotateAround);
    fields.Optional("distanceFreedom", &KeepDistanceByRotatingObject::distanceFreedom);
    fields.Required("fixPoint1", &KeepDistanceByRotatingObject::fixPoint1);
    fields.Required("fixPoint2", &KeepDistanceByRotatingObject::fixPoint2);
}

engine::Status KeepDistanceByRotatingObject::Validate() const
{
    // The error is divided by this: 0 has no quotient, and a negative value would reverse the
    // direction of the correction.
    if (distanceFreedom <= 0)
        return engine::Fail("distanceFreedom must be above 0");
    return {};
}

void KeepDistanceByRotatingObject::OnStart()
{
    initalDistance = distance();
}

void KeepDistanceByRotatingObject::doStep()
{
    constexpr int Passes = 100;
    // The strides grow with the step, and after a long frame they would overshoot further and further.
    constexpr float LongestStep = 0.05f;
    const float step = std::min(engine::Time::Delta(), LongestStep);
    // Turning the object changes the distance, so each pass measures again and stops once the
    // error is within the tolerance. If that never happens, the loop gives up after pass 99 and
    // the next step carries on from there.
    for (int pass = 1; pass < Passes; ++pass) {
        // Counted in tolerances: 0.05 m too far at a freedom of 0.01 gives 5. With a step of 0.02,
        // pass 1 then turns by 0.1° and pass 2, at the same error, by 0.2°. Points that are too
        // close give a negative error and turn the object back.
        const float error = (distance() - initalDistance) / distanceFreedom;
        if (std::abs(error) <= 1)
            return;
        GetTransform().Rotate(axisToRotateAround * (step * error * static_cast<float>(pass)));
    }
}

float KeepDistanceByRotatingObject::distance() const
{
    return engine::Distance(fixPoint1->Position(), fixPoint2->Position());
}

void MovableHydraulik::Describe(engine::Fields<MovableHydraulik>& fields)
{
    fields.Required("outer", &MovableHydraulik::outer);
    fields.Required("outerJoint", &MovableHydraulik::outerJoint);
    fields.Required("inner", &MovableHydraulik::inner);
    fields.Required("innerJoint", &MovableHydraulik::innerJoint);
}

void MovableHydraulik::OnFrame()
{
    outer->LookAt(innerJoint->Position());
    inner->LookAt(outerJoint->Position());
}

void ShiftObjectDependingOnAngle::Describe(engine::Fields<ShiftObjectDependingOnAngle>& fields)
{
    fields.Optional("curve", &ShiftObjectDependingOnAngle::curve);
    fields.Required("hingeJoint", &ShiftObjectDependingOnAngle::hingeJoint);
    fields.Required("objectToShift", &ShiftObjectDependingOnAngle::objectToShift);
    fields.Optional("shiftOnYAxis", &ShiftObjectDependingOnAngle::shiftOnYAxis);
}

void ShiftObjectDependingOnAngle::OnStart()
{
    initialPosition = objectToShift->LocalPosition();
    const engine::Curve cam{{-360, 0}, {-180, 1}, {-90, -1}, {0, 1}, {90, -1}, {180, 1}, {360, 0}};
    for (const engine::Curve::Key& key : cam.Keys())
        curve.AddKey(key.time, key.value);
}

void ShiftObjectDependingOnAngle::OnFrame()
{
    // Read afresh so that x and z stay free for others to move; y is always rebuilt from the start
    // position, so shifts do not pile up.
    engine::Vector3 position = objectToShift->LocalPosition();
    // If the curve holds just the cam's keys, the default shift of -1 puts the object 1 below its
    // start at 0° and 1 above it at 90°.
    position.y = initialPosition.y + shiftOnYAxis * curve.Evaluate(hingeJoint->Angle());
    objectToShift->SetLocalPosition(position);
}
