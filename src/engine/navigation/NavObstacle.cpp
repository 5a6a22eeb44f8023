/*
 * Tracks where an obstacle stands and switches it between a hole cut in the mesh and a post that
 * agents only steer round. Navigation calls `follow` on each enabled obstacle every frame; it
 * measures afresh, compares with `resting`, then adds or withdraws the one mesh source held in
 * `source`. Disabling withdraws that source too.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/TiledMesh.h"

namespace engine {
namespace {

/// It is at rest when its sides have stayed within a cell for so many seconds.
constexpr float RestSeconds = 1;
/// Room for a body beside it, in metres.
constexpr float Margin = 0.25f;

} // namespace

void NavObstacle::Describe(Fields<NavObstacle>& fields)
{
    fields.Optional("shape", &NavObstacle::shape);
    fields.Optional("center", &NavObstacle::center);
    fields.Optional("radius", &NavObstacle::radius);
    fields.Optional("height", &NavObstacle::height);
    fields.Optional("size", &NavObstacle::size);
    fields.Optional("blocksPaths", &NavObstacle::blocksPaths);
}

void NavObstacle::OnEnable()
{
    Use<Navigation>();
    resting = measure();
    // The clock starts full, so an obstacle that does not move enters the mesh at its first
    // `follow`, not a second later.
    secondsAtRest = RestSeconds;
}

void NavObstacle::OnDisable()
{
    lift(Use<Navigation>().GetMesh());
}

NavPost NavObstacle::measure() const
{
    const Matrix4& matrix = GetTransform().LocalToWorld();
    const Vector3 right = matrix.columns[0].Xyz();
    const Vector3 up = matrix.columns[1].Xyz();
    const Vector3 forward = matrix.columns[2].Xyz();
    NavPost post;
    post.center = matrix.TransformPoint(center);
    if (shape == NavForm::Cylinder) {
        // A round post cannot be stretched one way, so the larger scale wins: radius 0.5 under a
        // scale of (2, 1, 3) gives 1.5.
        post.radius = std::max(radius, 0.0f) * std::max(right.Length(), forward.Length());
        post.halfSize.y = height / 2 * up.Length();
        return post;
    }
    post.halfSize = Scale(size / 2, {right.Length(), up.Length(), forward.Length()});
    if (const Vector3 heading = Vector3{forward.x, 0, forward.z}.Normalized(); heading != Vector3::Zero)
        post.forward = heading;
    return post;
}

NavPost NavObstacle::follow(TiledMesh& mesh)
{
    NavPost post = measure();
    secondsAtRest += Time::Delta();
    // `resting` is left alone during small moves, so a slow drift adds up until it exceeds a cell.
    // The negated comparison makes a NaN count as movement.
    if (!blocksPaths || !(post.Difference(resting) <= NavCellSize)) {
        resting = post;
        secondsAtRest = 0;
        lift(mesh);
    } else if (!source && secondsAtRest >= RestSeconds) {
        source = mesh.Add({post.Shape(Margin), NavSource::Role::Obstacle});
    }
    post.inMesh = source.has_value();
    return post;
}

void NavObstacle::lift(TiledMesh& mesh)
{
    if (source)
        mesh.Remove(*std::exchange(source, std::nullopt));
}

} // namespace engine
