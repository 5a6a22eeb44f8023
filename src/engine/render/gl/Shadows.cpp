/*
 * Draws the depth of shadow casters as seen from the sun and from spot lamps, into one map for
 * each kind, with tiles side by side. Both methods follow the same path: `begin` clears the whole
 * map, then each tile queues its own casters and draws them, and the map is bound for reading at
 * the end. They fill in the uniforms and return the features that a shader needs to read them. A
 * return of 0 leaves the uniforms untouched.
 */
#include "engine/render/gl/Shadows.h"

#include "engine/render/Light.h"
#include "engine/render/ShadowVolume.h"

namespace engine::gl {
namespace {

// Value 0 gives 1024 texels, and value 2 gives 2048.
int texelsOf(ShadowResolution resolution)
{
    return 1024 + 512 * static_cast<int>(resolution);
}

} // namespace

Features Shadows::DrawSun(const Light& sun, const View& view, float distance, ViewUniforms& uniforms)
{
    const QualitySettings& quality = Use<QualitySettings>();
    distance = std::min(distance, view.farPlane);
    if (quality.shadows == ShadowMode::Disabled || sun.shadows == LightShadows::None || distance <= view.nearPlane)
        return 0;

    const int cascades = quality.shadowCascades >= 2 ? 2 : 1;
    const int texels = texelsOf(quality.shadowResolution);
    // With two cascades the first ends at 30% of the way: from 0.3 to 50.3 it ends at 15.3. With
    // one it covers everything, and the third depth is not used.
    const std::array depths{view.nearPlane, cascades == 2 ? Lerp(view.nearPlane, distance, 0.3f) : distance, distance};
    const bool soft = quality.shadows == ShadowMode::HardAndSoft && sun.shadows == LightShadows::Soft;
    const float blur = soft ? 1.3f : 0.7f;

    begin(sunMap, Unit::SunShadowMap, {texels * cascades, texels});
    std::array<float, 2> offsets{};
    for (int i = 0; i < cascades; ++i) {
        const auto volume =
            ShadowVolume::Around(view, depths[i], depths[i + 1], sun.Direction(), texels, quality.shadowFit);
        // The near plane is left out because a caster between the sun and the volume still throws
        // its shadow into it.
        culling.QueueCasters(casters, view,
                             {.volume = Frustum(volume.projection).WithoutNearPlane(),
                              .reach = ShadowReach(view, depths[i], depths[i + 1], Pack(-sun.Direction())),
                              .smallest = 2 * volume.texelSize});
        uniforms.sunShadowMatrix[i] = drawTile(sunMap, i, texels, volume.projection);
        // The offset grows with the texel and the blur: a texel of 0.02 gives 0.036 when soft,
        // 0.024 when hard.
        offsets[i] = volume.texelSize * (blur + 0.5f);
    }
    Bind(Unit::SunShadowMap, sunMap.GetTexture());

    const Vector2 tap = sunMap.GetSize().Texel() * blur;
    uniforms.shadowFilter = {tap.x, tap.y, depths[1], 1 / distance};
    uniforms.shadowOffset = {offsets[0], offsets[1], sun.shadowStrength};
    return Feature::SunShadow | If(cascades == 2, Feature::Cascades);
}

Features Shadows::DrawSpots(std::span<const Light* const> spots, const View& view, ViewUniforms& uniforms)
{
    if (spots.empty())
        return 0;

    // A lamp's tile has a quarter of the sun's side, so 2048 becomes 512. The map has a tile for
    // every place in spotShadowMatrix, so its size does not depend on how many lamps there are,
    // and `spots` must not be longer than that.
    const int texels = texelsOf(Use<QualitySettings>().shadowResolution) / 4;
    begin(spotMap, Unit::SpotShadowMap, {texels * static_cast<int>(uniforms.spotShadowMatrix.size()), texels});
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // The near plane lies beyond the lamp's own housing.
        constexpr float Housing = 0.4f;
        const LightVolume cone = spots[i]->Volume();
        // The housing is added to the range as well, which keeps the far plane beyond the near
        // one.
        const View fromLamp(cone.position, Quaternion::LookRotation(cone.direction), 2 * cone.halfAngle, Housing,
                            cone.range + Housing, {});
        // A caster narrower than two texels of the map where it stands throws no shadow worth drawing.
        culling.QueueCasters(casters, view,
                             {.volume = fromLamp.frustum,
                              .reach = ShadowReach(view, view.nearPlane, view.farPlane, Pack(cone.position, 1)),
                              .smallestPerMetre = 2 * 2 * fromLamp.halfExtent.y / static_cast<float>(texels),
                              .from = cone.position});
        uniforms.spotShadowMatrix[i] = drawTile(spotMap, static_cast<int>(i), texels, fromLamp.viewProjection);
    }
    Bind(Unit::SpotShadowMap, spotMap.GetTexture());
    return Feature::SpotShadows;
}

void Shadows::begin(Target& map, Unit unit, Size size)
{
    // The map is still bound for reading from its last use, and it must not be while it is drawn
    // to.
    Bind(unit, 0);
    map.Reserve(size, GL_DEPTH_COMPONENT16);
    map.Use();
    SetBlend(Blend::Off);
    // Clearing depth works only while depth writes are on, so this comes before glClear.
    SetDepth(Depth::TestAndWrite);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Matrix4 Shadows::drawTile(const Target& map, int column, int texels, const Matrix4& projection)
{
    glViewport(column * texels, 0, texels, texels);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the drawn depth slightly away from the light, more on steep surfaces, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(1.2f, 4);
    surfaces.DrawCasters(casters, projection);
    glDisable(GL_POLYGON_OFFSET_FILL);

    const float width = static_cast<float>(texels) * map.GetSize().Texel().x;
    // Takes the projection's range of -1 to 1 into the tile's part of the texture. For column 1 of
    // 2 the width is 0.5 and the centre 0.75, so x runs from 0.5 to 1.
    return Matrix4::Compose({(static_cast<float>(column) + 0.5f) * width, 0.5f, 0.5f}, {}, {width / 2, 0.5f, 0.5f}) *
           projection;
}

} // namespace engine::gl
