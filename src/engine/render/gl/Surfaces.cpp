#include "engine/render/gl/Surfaces.h"

#include "engine/core/Services.h"
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine::gl {
namespace {

using Batch = DrawQueue::Batch;
using Instance = DrawQueue::Instance;

std::uint64_t trianglesOf(const Batch& batch)
{
    return std::uint64_t{batch.kind.indexCount} / 3 * batch.instanceCount;
}

Features featuresOf(const Material& material)
{
    const auto has = [&](TextureId id) { return material.GetMap(id).texture != nullptr; };
    return If(has("_MainTex"), Feature::MainMap) | If(has("_DetailAlbedoMap"), Feature::DetailMap) |
           If(has("_FaceTex"), Feature::FaceMap) | If(has("_EmissionMap"), Feature::EmissionMap) |
           If(material.GetShader() == Shader::Unlit, Feature::Unlit) |
           If(material.GetShader() != Shader::Unlit && material.vertexLit, Feature::VertexLit) |
           If(material.blend == BlendMode::Cutout, Feature::Cutout) |
           If(material.blend == BlendMode::Transparent, Feature::Transparent) |
           If(material.blend == BlendMode::Additive, Feature::Additive);
}

Features casterFeaturesOf(const Material* material)
{
    const bool holed = material && material->blend == BlendMode::Cutout && material->GetTexture("_MainTex");
    return Feature::DepthOnly | If(holed, Feature::MainMap);
}

/// The view's lighting, less the lamps' loops where none of those lamps reaches the draw, or none with a cookie: the
/// driver would run them for every pixel, to add nothing.
Features lightingOf(const Bounds& bounds, const Surfaces::Lit& lit)
{
    constexpr Features ByLamps = Feature::LocalLights | Feature::Cookies | Feature::SpotShadows;
    if (!(lit.features & Feature::LocalLights) || bounds.IsEmpty())
        return lit.features;
    const auto reaches = [&](const Sphere& lamp) {
        return (bounds.ClosestPoint(lamp.center) - lamp.center).SquaredLength() <= lamp.radius * lamp.radius;
    };
    const std::span<const Sphere> patterned = lit.lamps.first(lit.patternedLamps);
    const std::span<const Sphere> plain = lit.lamps.subspan(lit.patternedLamps);
    Features reached = 0;
    if (std::ranges::any_of(patterned, reaches))
        reached = Feature::LocalLights | Feature::Cookies | Feature::SpotShadows;
    else if (std::ranges::any_of(plain, reaches))
        reached = Feature::LocalLights | Feature::SpotShadows;
    return (lit.features & ~ByLamps) | (lit.features & reached);
}

bool isSoft(const Material& material)
{
    return Use<QualitySettings>().softParticles && material.GetFloat("_SoftDistance") > 0;
}

Vector4 finishOf(const Material& material)
{
    return {Clamp01(material.GetFloat("_Metallic")), Clamp(1 - material.GetFloat("_Smoothness"), 0.12f, 1),
            material.GetFloat("_Cutoff"), 1 / std::max(material.GetFloat("_SoftDistance"), 1e-3f)};
}

} // namespace

Surfaces::Surfaces(Device& device, Resources& resources) : device(device), resources(resources)
{
    using Bulb = DrawQueue::Bulb;
    glBindVertexArray(bulbArray);
    glBindBuffer(GL_ARRAY_BUFFER, bulbBuffer);
    SetAttribute(0, 4, sizeof(Bulb), offsetof(Bulb, sphere));
    SetAttribute(1, 3, sizeof(Bulb), offsetof(Bulb, glass));
    SetAttribute(2, 3, sizeof(Bulb), offsetof(Bulb, emission));
}

void Surfaces::DrawCasters(const DrawQueue& queue, const Matrix4& projection)
{
    upload(queue);
    for (const Batch& batch : queue.Opaque()) {
        const Material* material = batch.kind.material;
        const Features features = casterFeaturesOf(material);
        const Program& program = device.programs.Use(Pass::Depth, features);
        glUniformMatrix4fv(program.Location(Uniform::LightProjection), 1, GL_FALSE, projection.Data());
        if (features & Feature::MainMap) {
            bindMap(program, material->GetMap("_MainTex"), Unit::MainMap, Uniform::MainPlacement);
            program.Set(Uniform::Finish, finishOf(*material));
        }
        device.statistics.shadowTriangles += draw(batch);
    }
}

void Surfaces::DrawOpaque(const DrawQueue& queue, const Lit& lit)
{
    upload(queue);
    SetBlend(Blend::Off);
    SetDepth(Depth::TestAndWrite);
    // A software driver shades what was flushed while this thread goes on handing it triangles, but the last of them
    // only once all are handed over. The ground and whatever else covers most of the view come last in the queue,
    // and all their lit pixels would wait until then: they go first here, flushed at once, so that the driver shades
    // them meanwhile. Those of their pixels that nearer surfaces then cover are shaded by threads that would
    // otherwise wait. The last triangles go in a chunk of their own, so that the one before them is shaded while
    // they are handed over. Other drivers take the queue as it stands.
    constexpr std::uint64_t LastChunk = 16000;
    const bool software = device.capabilities.software;
    const View& view = queue.GetView();
    const float most = view.pixels.Area() / 2;
    wide.clear();
    std::uint64_t left = 0;
    for (const Batch& batch : queue.Opaque()) {
        wide.push_back(software && view.PixelsCovering(batch.bounds).Area() >= most);
        if (!wide.back())
            left += trianglesOf(batch);
    }
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i])
            drawSurface(queue.Opaque()[i], lit, 0);
    }
    flush();
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i])
            continue;
        drawSurface(queue.Opaque()[i], lit, 0);
        const std::uint64_t before = left;
        left -= trianglesOf(queue.Opaque()[i]);
        if (before > LastChunk && left <= LastChunk)
            flush();
    }
}

void Surfaces::DrawBulbs(const DrawQueue& queue, const Canvas& canvas)
{
    canvas.UseWithDepth();
    SetBlend(Blend::Over);
    SetDepth(Depth::Test);
    drawBulbs(queue.Bulbs());
}

Bounds Surfaces::SoftBounds(const DrawQueue& queue) const
{
    Bounds soft;
    for (const Batch& batch : queue.Blended()) {
        if (isSoft(*batch.kind.material))
            soft.Include(batch.bounds);
    }
    return soft;
}

void Surfaces::DrawSoft(const DrawQueue& queue, const Lit& lit, int divider)
{
    // A soft surface reads the depth, so it cannot be tested against it too: it fades to nothing behind others instead.
    SetBlend(Blend::Over);
    SetDepth(Depth::Ignore);
    for (const Batch& batch : queue.Blended()) {
        if (isSoft(*batch.kind.material))
            drawSurface(batch, lit, Feature::Soft, divider);
    }
}

void Surfaces::DrawBlended(const DrawQueue& queue, const Lit& lit, const Canvas& canvas)
{
    canvas.UseWithDepth();
    SetBlend(Blend::Over);
    SetDepth(Depth::Test);
    for (const Batch& batch : queue.Blended()) {
        if (!isSoft(*batch.kind.material))
            drawSurface(batch, lit, 0);
    }
}

void Surfaces::Prepare(const Material& material, std::span<const Features> lightings, bool probes)
{
    if (!material.IsBlended())
        device.programs.Build(Pass::Depth, casterFeaturesOf(&material));
    const Features features = featuresOf(material) | If(material.IsBlended() && isSoft(material), Feature::Soft);
    if (features & Feature::Unlit)
        return device.programs.Build(Pass::Surface, features);
    const bool mirrors = probes && material.GetFloat("_Metallic") >= DrawQueue::MirrorlikeMetal;
    for (const Features lighting : lightings) {
        device.programs.Build(Pass::Surface, features | lighting);
        if (mirrors)
            device.programs.Build(Pass::Surface, features | lighting | Feature::Probe);
    }
}

void Surfaces::upload(const DrawQueue& queue)
{
    Upload(GL_ARRAY_BUFFER, instances, queue.Instances());
    if (const DynamicGeometry& geometry = queue.Geometry(); !geometry.indices.empty())
        dynamicGeometry.Fill(geometry.vertices, geometry.indices, GL_STREAM_DRAW);

    // A kept run is handed over again only when its triangles have changed.
    constexpr std::uint64_t ForgottenAfter = 256;
    ++uploads;
    std::erase_if(keptRuns, [&](const auto& entry) { return entry.second.lastUse + ForgottenAfter < uploads; });
    uploadedRuns = &keptRuns[queue.GetLifetime().Key()];
    uploadedRuns->lastUse = uploads;
    for (const Batch& batch : queue.Opaque()) {
        const std::uint32_t index = batch.kind.run;
        if (index == DrawQueue::NoRun)
            continue;
        if (index >= uploadedRuns->runs.size())
            uploadedRuns->runs.resize(index + 1);
        const DrawQueue::KeptRun& run = queue.Run(index);
        KeptRunCopies::Copy& copy = uploadedRuns->runs[index];
        if (std::exchange(copy.serial, run.serial) != run.serial)
            copy.geometry.Fill(run.geometry.vertices, run.geometry.indices, GL_STATIC_DRAW);
    }
}

void Surfaces::drawBulbs(std::span<const DrawQueue::Bulb> bulbs)
{
    if (bulbs.empty())
        return;
    device.programs.Use(Pass::Bulb);
    glBindVertexArray(bulbArray);
    Upload(GL_ARRAY_BUFFER, bulbBuffer, bulbs);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(bulbs.size()));
    device.statistics.bulbs += static_cast<int>(bulbs.size());
    ++device.statistics.drawCalls;
}

void Surfaces::drawSurface(const Batch& batch, const Lit& lit, Features features, int divider)
{
    const Material& material = *batch.kind.material;
    features |= featuresOf(material);
    if (!(features & Feature::Unlit)) {
        features |= lightingOf(batch.bounds, lit);
        if (batch.kind.probe != DrawQueue::NoProbe) {
            features |= Feature::Probe;
            Bind(Unit::Probe, lit.probes[static_cast<std::size_t>(batch.kind.probe)], GL_TEXTURE_CUBE_MAP);
        }
    }

    const Program& program = device.programs.Use(Pass::Surface, features);
    program.Set(Uniform::Finish, finishOf(material));
    if (features & Feature::Soft)
        program.Set(Uniform::Settings, {static_cast<float>(divider)});
    // The emission map is placed like the main one.
    if (features & Feature::EmissionMap)
        resources.Bind(Unit::EmissionMap, *material.GetTexture("_EmissionMap"));
    if (features & (Feature::MainMap | Feature::EmissionMap))
        bindMap(program, material.GetMap("_MainTex"), Unit::MainMap, Uniform::MainPlacement);
    if (features & Feature::DetailMap)
        bindMap(program, material.GetMap("_DetailAlbedoMap"), Unit::DetailMap, Uniform::DetailPlacement);
    if (features & Feature::FaceMap)
        bindMap(program, material.GetMap("_FaceTex"), Unit::FaceMap, Uniform::FacePlacement);

    device.statistics.triangles += draw(batch);
    device.statistics.instances += static_cast<int>(batch.copies);
}

void Surfaces::bindMap(const Program& program, const Material::Map& map, Unit unit, Uniform placement)
{
    if (map.texture)
        resources.Bind(unit, *map.texture);
    program.Set(placement, {map.tiling.x, map.tiling.y, map.offset.x, map.offset.y});
}

int Surfaces::draw(const Batch& batch)
{
    const DrawQueue::Kind& kind = batch.kind;
    if (kind.mesh)
        resources.Use(*kind.mesh);
    else if (kind.run != DrawQueue::NoRun)
        uploadedRuns->runs[kind.run].geometry.Use();
    else
        dynamicGeometry.Use();

    const std::size_t first = batch.firstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute(4 + row, 4, sizeof(Instance), first + row * sizeof(Vector4));
    SetAttribute(7, 4, sizeof(Instance), first + offsetof(Instance, tint.color));
    SetAttribute(8, 3, sizeof(Instance), first + offsetof(Instance, tint.emission));

    if (kind.material && kind.material->doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glFrontFace(kind.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(kind.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(kind.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.instanceCount));
    ++device.statistics.drawCalls;

    // A software driver shades nothing before a flush; with one, it does so while we hand it the next triangles. Each
    // flush makes all its threads meet before they go on to the next, which costs more than starting a little later.
    constexpr int TrianglesPerFlush = 32000;
    const auto triangles = static_cast<int>(trianglesOf(batch));
    unflushedTriangles += triangles;
    if (unflushedTriangles > TrianglesPerFlush)
        flush();
    return triangles;
}

void Surfaces::flush()
{
    if (!device.capabilities.software || unflushedTriangles == 0)
        return;
    glFlush();
    unflushedTriangles = 0;
}

} // namespace engine::gl
