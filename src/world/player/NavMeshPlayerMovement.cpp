/*
 * Moves a walker over the navigation mesh without physics forces. Each frame turns the view and
 * makes a step from input, speed and frame time, which is then fitted to the mesh. The trigger
 * callbacks set a flag that makes OnFrame skip the fitting and hold the height noted on entry.
 */
#include "world/player/NavMeshPlayerMovement.h"

#include "engine/math/Slerp.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "foundation/settings/InputSettings.h"

using namespace engine;

namespace {

constexpr float SlowWalkPace = 0.5f;
/// The share of a step over the mesh's edge that is taken back.
constexpr float EdgeFirmness = 0.8f;

std::optional<Vector3> nearestOnMesh(Vector3 point)
{
    // The radius doubles from 0.01 up to 5.12, and 10.24 ends the loop. Starting small settles a
    // point close to the mesh with a narrow search.
    for (float radius = 0.01f; radius <= 10; radius *= 2) {
        if (const std::optional<Vector3> found = Use<Navigation>().Sample(point, radius))
            return found;
    }
    Log::Warning("Distance > 10 on NavMesh movement - shouldn't be the case");
    return {};
}

} // namespace

void NavMeshPlayerMovement::Describe(Fields<NavMeshPlayerMovement>& fields)
{
    fields.Inherit<WalkingController>();
    fields.Optional("movementSettings", &NavMeshPlayerMovement::movementSettings);
}

void NavMeshPlayerMovement::OnTriggerEnter(Collider& other)
{
    if (other.GetObject().Tag() == noPlayerNavmeshCheckTag) {
        isInNoCheckArea = true;
        yWhileInNoCheckArea = GetTransform().Position().y;
    }
}

void NavMeshPlayerMovement::OnTriggerLeave(Collider& other)
{
    if (other.GetObject().Tag() == noPlayerNavmeshCheckTag)
        isInNoCheckArea = false;
}

void NavMeshPlayerMovement::OnFrame()
{
    rotateView();
    const Vector2 input = GetInput();
    movementSettings.UpdateDesiredTargetSpeed(input, Use<InputSettings>().SlowWalk ? SlowWalkPace : 1);
    const Vector3 move = walkingDirection(input, Vector3::Up) * (movementSettings.CurrentTargetSpeed() * Time::Delta());
    // Without input or a camera the step is zero, and a standing walker is not moved onto the
    // mesh.
    if (move == Vector3::Zero)
        return;

    const Vector3 before = GetTransform().Position();
    const Vector3 wanted = before + move;
    if (isInNoCheckArea)
        GetTransform().SetPosition({wanted.x, yWhileInNoCheckArea, wanted.z});
    else
        movePlayerToNearestNavMeshPosition(wanted, before);
}

void NavMeshPlayerMovement::movePlayerToNearestNavMeshPosition(Vector3 wanted, Vector3 before)
{
    // With no mesh near the wanted point, the walker stays where it is.
    if (const std::optional<Vector3> nearest = nearestOnMesh(wanted)) {
        const NavRay ray = Use<Navigation>().Raycast(before, *nearest);
        // If an edge lies between, the walker ends four fifths of the way back from the wanted
        // point to the edge: a step that overshoots by 0.1 keeps about 0.02 of it.
        GetTransform().SetPosition(ray.blocked ? Slerp(wanted, ray.position, EdgeFirmness) : *nearest);
    }
}
