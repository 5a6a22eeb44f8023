/*
 * Draws five coloured lines from the object's position as thin quads. The geometry is built from
 * the view it is given, because each quad is turned to face that viewer, and the colours travel in
 * the vertices, so one unlit material serves them all.
 */
#include "foundation/debug/DrawSampleVecs.h"

using namespace engine;

namespace {

constexpr float OwnAxisLength = 2;
constexpr float LineWidth = 0.05f;

} // namespace

Bounds DrawSampleVecs::WorldBounds() const
{
    // An axis may point any way, so the box measures 2 * 2 = 4 along each side.
    return Bounds::Around(GetTransform().Position(), Vector3::One * (2 * OwnAxisLength));
}

void DrawSampleVecs::OnWake()
{
    const auto ink = std::make_shared<Material>();
    ink->SetShader(Shader::Unlit);
    ink->doubleSided = true;
    SetMaterial(ink);
}

void DrawSampleVecs::buildGeometry(const View& view, DynamicGeometry& geometry)
{
    const Transform& transform = GetTransform();
    const Vector3 from = transform.Position();
    const auto line = [&](Vector3 along, Color color) {
        // At right angles to both the line and the sight line, and half the width long, as the
        // quad extends to both sides.
        const Vector3 side = Cross(along, from - view.position).Normalized() * (LineWidth / 2);
        const auto at = [&](Vector3 offset) {
            return SurfaceVertex{.position = from + offset, .color = Pixel::From(color)};
        };
        geometry.AddQuad(at(-side), at(along - side), at(along + side), at(side));
    };
    line(transform.Up() * OwnAxisLength, Color::Green);
    line(Vector3::Up, {0, 0.5f, 0});
    line(transform.Forward() * OwnAxisLength, Color::Blue);
    line(transform.Right() * OwnAxisLength, Color::Red);
    line(Vector3::Right, {0.5f, 0, 0});
}
