#pragma once

namespace engine {

class Collider;

/// For a component beside a trigger, or beside a collider that enters one; each is told of the other. Triggers are
/// checked after each physics step, and see every collider that is no trigger, however it got there.
///
/// While either collider is disabled nothing changes between the two: one that comes back elsewhere leaves then.
/// A destroyed collider never leaves. Disabled components are not told.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    /// All the leavings of a step come before its enterings.
    virtual void OnTriggerLeave(Collider&) {}

protected:
    ~TriggerListener() = default;
};

} // namespace engine
