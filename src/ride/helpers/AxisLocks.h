#pragma once

#include "foundation/core/TransformLookAtTransform.h"

/// Looks at its target only about the local axes that are not locked.
class LockableTransformLookAtTransform : public TransformLookAtTransform {
public:
    static void Describe(engine::Fields<LockableTransformLookAtTransform>& fields);

protected:
    void doLookAt() override;

private:
    bool lockXRotation = false;
    bool lockYRotation = false;
    bool lockZRotation = false;
};

/// Holds the locked axes at what they were at start. It works late in the frame, and so has the last word.
class AbstractAxisLock : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractAxisLock>& fields);

protected:
    engine::Vector3 withLocked(engine::Vector3 locked, engine::Vector3 free) const;

private:
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
};

class LockedLocalEulerAngles : public AbstractAxisLock {
protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    engine::Vector3 localEulersAtBeginning;
};

class LockedLocalPosition : public AbstractAxisLock {
protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    engine::Vector3 localPosAtBeginning;
};
