/*
 * Components that make their object take over position or rotation from a source transform,
 * wholly, by axis or gradually. The first two act in each frame and have a fixed choice of space
 * and axes. The others share a base that picks local or world space once for both reading and
 * writing, and they do their work in doStep. Without a source, each leaves its object as it is.
 */
#include "ride/helpers/TransformCopiers.h"

#include "engine/core/Random.h"
#include "ride/helpers/PickAxes.h"

void CopyYPos::Describe(engine::Fields<CopyYPos>& fields)
{
    fields.Required("source", &CopyYPos::source);
}

void CopyYPos::OnFrame()
{
    // Just y comes from the source; x and z are the object's own and are written back unchanged.
    if (source)
        GetTransform().SetPosition(PickAxes(false, true, false, source->Position(), GetTransform().Position()));
}

void CopyLocalEulerValueAfterReparenting::Describe(engine::Fields<CopyLocalEulerValueAfterReparenting>& fields)
{
    fields.Required("source", &CopyLocalEulerValueAfterReparenting::source);
}

void CopyLocalEulerValueAfterReparenting::OnFrame()
{
    if (!source)
        return;
    engine::Transform& transform = GetTransform();
    // Saved first, because the next line overwrites all three angles.
    const engine::Vector3 kept = transform.LocalEulerAngles();
    // Setting the world rotation lets the transform work out the matching local angles under its
    // own parent. Of these only y is kept: with (10, 20, 30) before and (5, 70, 0) after, the
    // object ends at (10, 70, 30).
    transform.SetRotation(source->Rotation());
    transform.SetLocalEulerAngles(PickAxes(true, false, true, kept, transform.LocalEulerAngles()));
}

void AbstractTransformCopier::Describe(engine::Fields<AbstractTransformCopier>& fields)
{
    fields.Inherit<SteppedHelper>();
    fields.Required("source", &AbstractTransformCopier::source);
    fields.Optional("takeGlobalValues", &AbstractTransformCopier::takeGlobalValues);
}

// Subclasses use this for the source and for their own object. It has to choose the same space as
// setPosition, or a world value would be written as a local one; the rotation pair follows the
// same rule.
engine::Vector3 AbstractTransformCopier::positionOf(const engine::Transform& transform) const
{
    return takeGlobalValues ? transform.Position() : transform.LocalPosition();
}

engine::Quaternion AbstractTransformCopier::rotationOf(const engine::Transform& transform) const
{
    return takeGlobalValues ? transform.Rotation() : transform.LocalRotation();
}

void AbstractTransformCopier::setPosition(engine::Vector3 position)
{
    if (takeGlobalValues)
        GetTransform().SetPosition(position);
    else
        GetTransform().SetLocalPosition(position);
}

void AbstractTransformCopier::setRotation(const engine::Quaternion& rotation)
{
    if (takeGlobalValues)
        GetTransform().SetRotation(rotation);
    else
        GetTransform().SetLocalRotation(rotation);
}

void CopyTransformValuesFromOther::Describe(engine::Fields<CopyTransformValuesFromOther>& fields)
{
    fields.Inherit<AbstractTransformCopier>();
    fields.Optional("localPosition", &CopyTransformValuesFromOther::localPosition);
    fields.Optional("localRotation", &CopyTransformValuesFromOther::localRotation);
    fields.Optional("onAwake", &CopyTransformValuesFromOther::onAwake);
    fields.Optional("onStart", &CopyTransformValuesFromOther::onStart);
    fields.Optional("rigid", &CopyTransformValuesFromOther::rigid);
}

void CopyTransformValuesFromOther::doStep()
{
    if (!source)
        return;
    // The flag is tested before canMove, so the error is logged just for a part that is wanted.
    // With both parts wanted and the move unsupported, it appears twice a step.
    if (localRotation && canMove())
        setRotation(rotationOf(*source));
    if (localPosition && canMove())
        setPosition(positionOf(*source));
}

// When the flag is off, nothing happens here and the component goes on copying in its regular
// steps. When it is on, the component goes after this one attempt, even if the source was missing
// and nothing was copied.
void CopyTransformValuesFromOther::copyOnceIf(bool wanted)
{
    if (!wanted)
        return;
    doStep();
    // Switched off as well, so that ending the copying does not depend on how soon the removal
    // takes effect.
    SetEnabled(false);
    engine::Destroy(this);
}

bool CopyTransformValuesFromOther::canMove() const
{
    // Only the pairing of a rigid object with local values is refused.
    const bool supported = takeGlobalValues || !rigid;
    if (!supported)
        engine::Log::Error("LOCAL RIGID MOVEMENT NOT SUPPORTED");
    return supported;
}

void CopyTransformValuesFromOtherDefered::Describe(engine::Fields<CopyTransformValuesFromOtherDefered>& fields)
{
    fields.Inherit<AbstractTransformCopier>();
    fields.Optional("localPosition", &CopyTransformValuesFromOtherDefered::localPosition);
    fields.Optional("localRotation", &CopyTransformValuesFromOtherDefered::localRotation);
    fields.Optional("minDeferSpeed", &CopyTransformValuesFromOtherDefered::minDeferSpeed);
    fields.Optional("maxDeferSpeed", &CopyTransformValuesFromOtherDefered::maxDeferSpeed);
}

void CopyTransformValuesFromOtherDefered::OnWake()
{
    // Drawn once on waking, so an object keeps its pace while its neighbours have theirs.
    myDeferSpeed = engine::Random::Range(minDeferSpeed, maxDeferSpeed);
}

void CopyTransformValuesFromOtherDefered::doStep()
{
    if (!source)
        return;
    // At 0.02 s and a pace of 2 the share is 0.04, so 96% of the gap is left after the step. The
    // approach is therefore quick at first and slows down near the source.
    const float share = engine::Time::Delta() * myDeferSpeed;
    if (localRotation)
        setRotation(engine::Lerp(rotationOf(GetTransform()), rotationOf(*source), share));
    if (localPosition)
        setPosition(engine::Lerp(positionOf(GetTransform()), positionOf(*source), share));
}

void CopyTransformValuesFromOtherDetailed::Describe(engine::Fields<CopyTransformValuesFromOtherDetailed>& fields)
{
    fields.Inherit<AbstractTransformCopier>();
    fields.Optional("positionX", &CopyTransformValuesFromOtherDetailed::positionX);
    fields.Optional("positionY", &CopyTransformValuesFromOtherDetailed::positionY);
    fields.Optional("positionZ", &CopyTransformValuesFromOtherDetailed::positionZ);
    fields.Optional("rotationX", &CopyTransformValuesFromOtherDetailed::rotationX);
    fields.Optional("rotationY", &CopyTransformValuesFromOtherDetailed::rotationY);
    fields.Optional("rotationZ", &CopyTransformValuesFromOtherDetailed::rotationZ);
}

void CopyTransformValuesFromOtherDetailed::doStep()
{
    if (!source)
        return;
    // With no axis chosen, the rotation is not written at all. Otherwise it is rebuilt from mixed
    // Euler angles: if only y is chosen, a source at (10, 80, 0) and an object at (5, 20, 30) give
    // (5, 80, 30).
    if (rotationX || rotationY || rotationZ)
        setRotation(
            engine::Quaternion::Euler(PickAxes(rotationX, rotationY, rotationZ, rotationOf(*source).EulerAngles(),
                                               rotationOf(GetTransform()).EulerAngles())));
    if (positionX || positionY || positionZ)
        setPosition(PickAxes(positionX, positionY, positionZ, positionOf(*source), positionOf(GetTransform())));
}
