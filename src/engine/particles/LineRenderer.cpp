/*
 * Draws a line through points as a chain of quads, built for the given view so that they lie
 * broadside to the eye. WorldBounds boxes the transformed points, and buildGeometry joins each
 * point to the next with one quad. Fewer than two points yield no geometry.
 */
#include "engine/particles/LineRenderer.h"

namespace engine {
namespace {

/// A thinner line would break up into dots, so it is drawn this wide and fainter instead.
constexpr float FewestPixels = 1.5f;

} // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields)
{
    fields.Inherit<DynamicRenderer>();
    fields.Optional("points", &LineRenderer::points);
    fields.Optional("startWidth", &LineRenderer::startWidth);
    fields.Optional("endWidth", &LineRenderer::endWidth);
    fields.Optional("startColor", &LineRenderer::startColor);
    fields.Optional("endColor", &LineRenderer::endColor);
}

Bounds LineRenderer::WorldBounds() const
{
    const float width = std::max(startWidth, endWidth);
    Bounds bounds;
    if (width > 0)
        for (const Vector3 point : points)
            bounds.Include(Bounds::Around(GetTransform().TransformPoint(point), Vector3::One * width));
    return bounds;
}

void LineRenderer::buildGeometry(const View& view, DynamicGeometry& geometry)
{
    const Transform& transform = GetTransform();
    const auto edgesAt = [&](std::size_t index) {
        // Counts points, not metres: the middle one of three gets 0.5 wherever it lies.
        const float t = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        const Vector3 point = transform.TransformPoint(points[index]);
        // The course runs from the point before to the point after, so the two quads that meet
        // here share one pair of edges and leave no gap. The end points use their only neighbour.
        const Vector3 course = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
        const Vector3 toEye = (view.position - point).Normalized();

        const float width = Lerp(startWidth, endWidth, t);
        const float drawn = std::max({width, FewestPixels * view.DepthOf(point) / view.PixelsPerMetre(), 1e-6f});
        const Vector3 side = Cross(toEye, transform.LocalToWorld().TransformVector(course)).Normalized() * (drawn / 2);
        const Color color = Lerp(startColor, endColor, t);
        // Where 1.5 pixels span 3 cm, a 1 cm line is drawn 3 cm wide at a third of its alpha.
        const Pixel faded = Pixel::From(color.WithAlpha(color.a * width / drawn));
        return std::pair(SurfaceVertex{point + side, toEye, {t, 0}, faded},
                         SurfaceVertex{point - side, toEye, {t, 1}, faded});
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [fromLow, fromHigh] = edgesAt(i - 1);
        const auto [toLow, toHigh] = edgesAt(i);
        geometry.AddQuad(fromLow, fromHigh, toHigh, toLow);
    }
}

} // namespace engine
