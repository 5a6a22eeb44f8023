#pragma once

#include "engine/scene/Component.h"

/// Pins its object to one local position.
class FixedLocalPosition : public engine::Component {
public:
    static void Describe(engine::Fields<FixedLocalPosition>& fields);

    engine::Vector3 fixedLocalPos;
    /// Acts after all of a frame's normal work, and so has the last word.
    bool useLatePass = true;

protected:
    void OnFrame() override;
    void OnLateFrame() override;
};

/// Stands its object upright a few frames after the start, by the smallest turn, and removes itself.
class ForceWorldUp : public engine::Component {
public:
    static void Describe(engine::Fields<ForceWorldUp>& fields);

    int waitFrames = 2;

protected:
    void OnStart() override { StartRoutine(standUpright()); }

private:
    engine::Routine standUpright();
};

/// Takes the roll out of its object's rotation at the end of every frame.
class HoldForwardVectorRotation : public engine::Component {
protected:
    void OnLateFrame() override;
};

/// Moves its object under another parent at the start, and removes itself.
class ReparentOnStart : public engine::Component {
public:
    static void Describe(engine::Fields<ReparentOnStart>& fields);

    /// Without one, the object becomes a root.
    engine::Ref<engine::Transform> TargetTransform;
    bool WorldPositionStays = true;
    /// Ends at the new parent's origin, turned as it is.
    bool ForceZeroReset = false;

protected:
    void OnStart() override;
};
