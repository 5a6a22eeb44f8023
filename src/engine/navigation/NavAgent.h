#pragma once

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class Navigation;
struct CrowdMember;

/// Walks its object over the navigation mesh, after the frame's routines and tweens and before the animators.
///
/// The agent is a point on the mesh, apart from its object, the body. Once enabled, it snaps both to the mesh as soon
/// as it is used, at the latest in that frame. Disabling it forgets the path. Moving a body that the agent carries
/// moves the agent; one that it does not carry takes the agent along only when it jumps by metres. While it is
/// disabled, it takes no destination and reports no path.
class NavAgent : public Component, public NavAgentSettings {
public:
    static void Describe(Fields<NavAgent>& fields);

    NavAgent();
    ~NavAgent() override;

    bool IsOnMesh() const;
    /// Where the agent is; without a mesh under it, where the body is.
    Vector3 NextPosition() const;
    /// Slides there as far as walls and obstacles allow.
    void SetNextPosition(Vector3 position);

    /// Asks for a path to the nearest point that can be reached. Asking again for the same place costs nothing.
    /// False when the agent is not on the mesh.
    bool SetDestination(Vector3 point);
    /// The end of the path; the point asked for while the path is pending; the own position when there is none.
    Vector3 Destination() const;
    void ClearPath();

    /// A path stays after the agent has arrived, and leads it back when it is shoved.
    bool HasPath() const;
    bool IsPathPending() const;
    /// Having no path is Complete.
    PathStatus GetPathStatus() const;
    Vector3 PathEnd() const;
    /// Metres along the path. Without one it is 0, or infinite while one is pending.
    float RemainingDistance() const;

    /// A stopped agent brakes, and keeps its path.
    bool IsStopped() const;
    void SetStopped(bool stopped);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// What it accelerates towards: along the path, and round others.
    Vector3 DesiredVelocity() const;

    /// This agent's own cost of an area; at first Navigation's. It outlasts disabling, and a change reroutes.
    float AreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    /// A straight walk from the agent towards a point.
    NavRay Raycast(Vector3 target) const;

    bool updatePosition = true; ///< Carries the body.
    bool updateRotation = true; ///< Turns the body the way it walks.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Catches up with the mesh and the body. Null unless it is enabled and on the mesh.
    CrowdMember* footed() const;
    void moveBody();

    std::optional<NavAreaCosts> ownCosts;
    std::unique_ptr<CrowdMember> member; ///< While it is enabled.
    mutable Vector3 bodyPosition;        ///< As last seen.
};

} // namespace engine
