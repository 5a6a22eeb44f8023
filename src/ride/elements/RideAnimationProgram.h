#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

/// A pattern of movement for a row of arms. It is only data: the arms' element plays it.
class RideAnimationProgram : public engine::Component {
public:
    static void Describe(engine::Fields<RideAnimationProgram>& fields);

    /// An arm's height over one run of the pattern.
    engine::Curve movementCurve;
    /// Factors on the pattern's pace and on its height.
    float movementCurveSpeed = 0;
    float movementCurveDampYFactor = 0;
    /// How far into the pattern each arm is, from the first arm to the last.
    engine::Curve elementDistributionCurve;
};

/// A key of a curve: its time and its value.
struct AnimationPoint {
    static void Describe(engine::Fields<AnimationPoint>& fields);

    float x = 0;
    float y = 0;
};

/// A pattern whose curves are built from lists of points when it wakes. An empty list leaves its curve as it is.
class PatternRideAnimationProgram : public RideAnimationProgram {
public:
    static void Describe(engine::Fields<PatternRideAnimationProgram>& fields);

protected:
    void OnWake() override;

private:
    std::vector<AnimationPoint> keyframesForMovementCurve;
    engine::CurveWrap postWrapModeForMovementCurve = engine::CurveWrap::Clamp;
    std::vector<AnimationPoint> keyFramesForDistributionCurve;
    engine::CurveWrap postWrapModeForDistributionCurve = engine::CurveWrap::Clamp;
};
