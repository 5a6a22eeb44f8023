#pragma once

#include "engine/behaviour/Task.h"

namespace engine {

class NavAgent;

/// Base of the tasks that walk the owner's NavAgent somewhere. An override of a step calls the one here.
class NavMovementTask : public Task {
public:
    static void Describe(Fields<NavMovementTask>& fields);

protected:
    /// Applies the speeds to the agent, and lets it move.
    void OnStart() override;
    /// Stops the agent if `stopOnTaskEnd` says so.
    void OnEnd() override;

    /// Null when the owner has none.
    NavAgent* Agent() const;
    /// Also lets the agent move. False when it is not on the mesh.
    bool SetDestination(Vector3 point);
    /// Within `arriveDistance` of the end of a complete path. A pending, partial or invalid one never arrives.
    virtual bool HasArrived() const;
    /// Brakes the agent, and lets it turn the body again.
    virtual void Stop();

    FloatVariable speed{1.4f};          ///< Metres a second.
    FloatVariable angularSpeed{360};    ///< Degrees a second.
    FloatVariable arriveDistance{0.3f}; ///< Metres.
    BoolVariable stopOnTaskEnd{true};
};

} // namespace engine
