/*
 * Holds the geometry of one look at the world. The View constructor derives axes, extents, matrix
 * and frustum from the pose and lens; the other methods only read them, so a change to one field
 * does not reach the rest. Shows combines Admits, which checks layer and distance, with the
 * frustum's test of six planes.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {
namespace {

Vector3 absolute(Vector3 v)
{
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float reachAlong(Vector3 span, Vector3 extents)
{
    return span.x * extents.x + span.y * extents.y + span.z * extents.z;
}

} // namespace

Frustum::Frustum(const Matrix4& viewProjection)
{
    // The columns of the transposed matrix are the rows of the original, each of which yields one
    // clip coordinate. A point is inside while x, y and z lie between -w and w, so w + x >= 0 is
    // one side.
    const auto [x, y, z, w] = viewProjection.Transposed().columns;
    // The near plane has to stay last, as WithoutNearPlane clears the last entry.
    planes = {w + x, w - x, w + y, w - y, w - z, w + z};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        // Unit normals make the plane test a distance in metres, which can be compared with a
        // sphere's radius.
        planes[i] = planes[i] * (1 / planes[i].Xyz().Length());
        spans[i] = absolute(planes[i].Xyz());
    }
}

Frustum Frustum::WithoutNearPlane() const
{
    Frustum open = *this;
    // A zero plane with a zero span compares 0 with 0, so it turns no finite box away.
    open.planes.back() = {};
    open.spans.back() = {};
    return open;
}

bool Frustum::Intersects(const Bounds& box) const
{
    if (box.IsEmpty())
        return false;
    const Vector3 center = box.Center();
    const Vector3 extents = box.Extents();
    // Not the opposite comparison, so that a box with a NaN in it still meets nothing.
    for (std::size_t i = 0; i < planes.size(); ++i) {
        if (!(Dot(planes[i].Xyz(), center) + planes[i].w >= -reachAlong(spans[i], extents)))
            return false;
    }
    return true;
}

bool Frustum::Intersects(const Sphere& sphere) const
{
    return std::ranges::all_of(
        planes, [&](const Vector4& plane) { return Dot(plane.Xyz(), sphere.center) + plane.w >= -sphere.radius; });
}

View::View(Vector3 position, Quaternion rotation, float fieldOfView, float nearPlane, float farPlane, Rectangle pixels)
    : position(position), right(rotation * Vector3::Right), up(rotation * Vector3::Up),
      forward(rotation * Vector3::Forward), nearPlane(nearPlane), farPlane(farPlane), pixels(pixels)
{
    const float aspect = pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
    // A field of view of 90 degrees on 200 by 100 pixels gives (2, 1).
    halfExtent = Vector2{aspect, 1} * std::tan(Radians(fieldOfView / 2));
    const Quaternion back = rotation.Inverse();
    viewProjection =
        Matrix4::Perspective(fieldOfView, aspect, nearPlane, farPlane) * Matrix4::Compose(back * -position, back);
    frustum = Frustum(viewProjection);
}

Vector3 View::RayThrough(Vector2 point) const
{
    // The sideways parts are at right angles to forward, so multiplying the result by a depth
    // lands exactly at that depth.
    return forward + right * (point.x * halfExtent.x) + up * (point.y * halfExtent.y);
}

Rectangle View::PixelsCovering(const Bounds& box) const
{
    if (box.IsEmpty())
        return {pixels.x, pixels.y, 0, 0};
    Vector2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 clip =
            viewProjection * Vector4{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                     corner & 4 ? box.max.z : box.min.z, 1};
        // Here w is the depth of the corner. Dividing by it at or behind the eye would blow up or
        // mirror the result, so the whole picture is taken.
        if (clip.w < nearPlane)
            return pixels;
        low = {std::min(low.x, clip.x / clip.w), std::min(low.y, clip.y / clip.w)};
        high = {std::max(high.x, clip.x / clip.w), std::max(high.y, clip.y / clip.w)};
    }
    // Moves -1 to 1 onto the pixels: in a picture 200 wide that starts at 0, x = 0 lands at 100.
    const auto toPixels = [&](Vector2 at) { return pixels.Min() + Scale(at + Vector2{1, 1}, pixels.Size()) / 2; };
    return Rectangle::Between(toPixels(low), toPixels(high)).Intersection(pixels);
}

bool View::Admits(int layer, const Bounds& bounds) const
{
    if (!(layers >> layer & 1))
        return false;
    const float limit = layerDistances[static_cast<std::size_t>(layer)];
    if (limit <= 0)
        return true;
    if (sphericalDistances)
        return Distance(bounds.ClosestPoint(position), position) <= limit;
    // The depth of the box's nearest point. With its centre at 50 and a reach of 5, a limit of 45
    // still admits it.
    return DepthOf(bounds.Center()) - reachAlong(absolute(forward), bounds.Extents()) <= limit;
}

} // namespace engine
