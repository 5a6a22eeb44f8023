/*
 * Lists the rides on disk for parameterised tests, and checks seats against the ground and the
 * colliders around them. The check returns at the first hit, with the paths of what met.
 */
#include "support/Fleet.h"

#include "engine/content/ContentFiles.h"
#include "engine/physics/Casts.h"
#include "engine/physics/RigidBody.h"

using namespace engine;

std::vector<std::string> RideNames()
{
    std::vector<std::string> names;
    for (const std::filesystem::path file : ContentFiles().List("rides", ".lua"))
        names.push_back(file.stem());
    return names;
}

testing::AssertionResult RidersAreSafe(const Refs<Object>& seats)
{
    constexpr float LimbRadius = 0.12f;
    Refs<Collider> touched;
    for (const Ref<Object>& seat : seats) {
        const Transform& pose = seat->GetTransform();
        if (!pose.Position().IsFinite() || !pose.Rotation().IsFinite())
            return testing::AssertionFailure() << seat->Path() << " is nowhere";
        // Head, hip and feet in the seat's own axes, so they tilt with it. On a level seat at
        // height 0.4 the feet come to 0.05, which is less than the radius of 0.12, and so they hit
        // the ground at height 0.
        for (Vector3 limb : {Vector3{0, 0.75f, 0}, Vector3{}, Vector3{0, -0.35f, 0.45f}}) {
            const Vector3 place = pose.TransformPoint(limb);
            if (place.y < LimbRadius)
                return testing::AssertionFailure() << seat->Path() << " hits the ground";
            Physics::OverlapSphere(place, LimbRadius, touched);
            // Colliders that belong to a RigidBody, and those of the seat itself, do not count as
            // obstacles.
            for (const Ref<Collider>& collider : touched)
                if (!collider->FindInParents<RigidBody>() && !collider->GetTransform().IsChildOf(pose))
                    return testing::AssertionFailure() << seat->Path() << " hits " << collider->Path();
        }
    }
    return testing::AssertionSuccess();
}
