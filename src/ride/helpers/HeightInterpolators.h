#pragma once

#include "engine/scene/Component.h"

/// Moves its object by how high that stands over its parent.
class AbstractHeightInterpolator : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractHeightInterpolator>& fields);
    engine::Status Validate() const override;

protected:
    /// From 0 at the first height to 1 at the second.
    float progress() const;

private:
    float yToBeginInterpolate = 0;
    float yToEndInterpolate = 0;
};

/// The height that it writes is the one that it reads in the next frame, unless something else sets it in between.
class InterpolatePositionAccordingYPos : public AbstractHeightInterpolator {
public:
    static void Describe(engine::Fields<InterpolatePositionAccordingYPos>& fields);

protected:
    void OnFrame() override;

private:
    engine::Vector3 localPosInterpolationStart;
    engine::Vector3 localPosInterpolationEnd;
};

class InterpolateRotationAccordingYPos : public AbstractHeightInterpolator {
public:
    static void Describe(engine::Fields<InterpolateRotationAccordingYPos>& fields);

protected:
    void OnFrame() override;

private:
    engine::Vector3 localEulersInterpolationStart;
    engine::Vector3 localEulersInterpolationEnd;
};
