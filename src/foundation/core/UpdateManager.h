#pragma once

#include "foundation/core/SingletonComponent.h"

class IUpdateLoop {
public:
    virtual ~IUpdateLoop() = default;
    virtual void DoUpdate() = 0;
};

class IFixedUpdateLoop {
public:
    virtual ~IFixedUpdateLoop() = default;
    virtual void DoFixedUpdate() = 0;
};

/// Calls plain objects once a frame or once a physics step, in the order in which they were added. They derive from
/// engine::Tracked too, so that one that has ended is never called.
///
/// An object that was added twice is called twice, and a removal takes its first entry. An entry that is added
/// during a pass waits for the next; one that is removed is not called again.
class UpdateManager : public SingletonComponent<UpdateManager> {
public:
    void AddUpdate(IUpdateLoop& loop);
    void RemoveUpdate(IUpdateLoop& loop);
    void AddFixedUpdate(IFixedUpdateLoop& loop);
    void RemoveFixedUpdate(IFixedUpdateLoop& loop);

protected:
    bool dontDestroyOnLoad() const override { return false; }
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Refs<IUpdateLoop> updateLoops;
    engine::Refs<IFixedUpdateLoop> fixedUpdateLoops;
};
