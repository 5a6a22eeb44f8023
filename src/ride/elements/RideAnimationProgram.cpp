/*
 * Loads movement patterns and, for the variant with point lists, turns those lists into curves on
 * waking. The points go into the two curves of the base class, so a reader of the base need not
 * know how a curve was made.
 */
#include "ride/elements/RideAnimationProgram.h"

namespace {

void rebuild(engine::Curve& curve, const std::vector<AnimationPoint>& points, engine::CurveWrap postWrap)
{
    // Returning before the reset keeps a curve that was loaded through the inherited fields, along
    // with its own wrap; the wrap mode passed in then has no effect.
    if (points.empty())
        return;
    // A fresh curve drops the keys loaded before, so the points replace them rather than mix with
    // them.
    curve = {};
    curve.postWrap = postWrap;
    for (const AnimationPoint& point : points)
        curve.AddKey(point.x, point.y);
}

} // namespace

void RideAnimationProgram::Describe(engine::Fields<RideAnimationProgram>& fields)
{
    fields.Optional("movementCurve", &RideAnimationProgram::movementCurve);
    fields.Optional("movementCurveSpeed", &RideAnimationProgram::movementCurveSpeed);
    fields.Optional("movementCurveDampYFactor", &RideAnimationProgram::movementCurveDampYFactor);
    fields.Optional("elementDistributionCurve", &RideAnimationProgram::elementDistributionCurve);
}

void AnimationPoint::Describe(engine::Fields<AnimationPoint>& fields)
{
    fields.Required("x", &AnimationPoint::x);
    fields.Required("y", &AnimationPoint::y);
}

void PatternRideAnimationProgram::Describe(engine::Fields<PatternRideAnimationProgram>& fields)
{
    using Self = PatternRideAnimationProgram;
    fields.Inherit<RideAnimationProgram>();
    fields.Optional("keyframesForMovementCurve", &Self::keyframesForMovementCurve);
    fields.Optional("postWrapModeForMovementCurve", &Self::postWrapModeForMovementCurve);
    fields.Optional("keyFramesForDistributionCurve", &Self::keyFramesForDistributionCurve);
    fields.Optional("postWrapModeForDistributionCurve", &Self::postWrapModeForDistributionCurve);
}

void PatternRideAnimationProgram::OnWake()
{
    // The two lists are independent: one curve can come from points while the other stays as
    // loaded.
    rebuild(movementCurve, keyframesForMovementCurve, postWrapModeForMovementCurve);
    rebuild(elementDistributionCurve, keyFramesForDistributionCurve, postWrapModeForDistributionCurve);
}
