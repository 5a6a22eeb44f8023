#pragma once

#include "foundation/core/SteppedHelper.h"

/// Keeps its object at the source's height in the world.
class CopyYPos : public engine::Component {
public:
    static void Describe(engine::Fields<CopyYPos>& fields);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Transform> source;
};

/// Turns its object about the local y axis as the source is turned in the world, whatever their parents are.
class CopyLocalEulerValueAfterReparenting : public engine::Component {
public:
    static void Describe(engine::Fields<CopyLocalEulerValueAfterReparenting>& fields);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Transform> source;
};

/// Follows the local pose of a source, or its pose in the world.
class AbstractTransformCopier : public SteppedHelper {
public:
    static void Describe(engine::Fields<AbstractTransformCopier>& fields);

protected:
    /// In the space that was chosen.
    engine::Vector3 positionOf(const engine::Transform& transform) const;
    engine::Quaternion rotationOf(const engine::Transform& transform) const;
    void setPosition(engine::Vector3 position);
    void setRotation(const engine::Quaternion& rotation);

    engine::Ref<engine::Transform> source;
    bool takeGlobalValues = false;
};

/// Copies the pose all the time, or once when it wakes or starts.
class CopyTransformValuesFromOther : public AbstractTransformCopier {
public:
    static void Describe(engine::Fields<CopyTransformValuesFromOther>& fields);

protected:
    void OnWake() override { copyOnceIf(onAwake); }
    void OnStart() override { copyOnceIf(onStart); }
    void doStep() override;

private:
    void copyOnceIf(bool wanted);
    bool canMove() const;

    /// Whether to copy each, in either space.
    bool localPosition = true;
    bool localRotation = true;
    bool onAwake = false;
    bool onStart = false;
    /// The object has a body, which follows its transform. That takes `takeGlobalValues`.
    bool rigid = false;
};

/// Trails the source, each at a pace of its own, so that like parts do not move as one.
class CopyTransformValuesFromOtherDefered : public AbstractTransformCopier {
public:
    static void Describe(engine::Fields<CopyTransformValuesFromOtherDefered>& fields);

protected:
    void OnWake() override;
    void doStep() override;

private:
    bool localPosition = true;
    bool localRotation = true;
    /// Shares of the remaining way a second.
    float minDeferSpeed = 0.6f;
    float maxDeferSpeed = 2;

    float myDeferSpeed = 0;
};

/// Copies the chosen axes of the position and of the Euler angles.
class CopyTransformValuesFromOtherDetailed : public AbstractTransformCopier {
public:
    static void Describe(engine::Fields<CopyTransformValuesFromOtherDetailed>& fields);

protected:
    void doStep() override;

private:
    bool positionX = true;
    bool positionY = true;
    bool positionZ = true;
    bool rotationX = true;
    bool rotationY = true;
    bool rotationZ = true;
};
