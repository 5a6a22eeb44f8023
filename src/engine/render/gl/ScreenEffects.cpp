/*
 * Runs the passes that work on whole pictures, in layers of their own that are then combined with
 * the canvas. Occlude, Reflect and the soft layer are finished for one camera at a time, while
 * beams from several cameras gather in one layer until Present. Present joins beams and bloom into
 * one glow, tone maps it with the canvas into `display`, and brings that to the window.
 * PresentAgain starts from `display`, so it repeats none of the earlier work. The layers keep old
 * contents between uses, so each use must clear or fully cover what it will read.
 */
#include "engine/render/gl/ScreenEffects.h"

#include <algorithm>

namespace engine::gl {
namespace {

// Gives a shader a count of at least 1 and at most `most`: 0 becomes 1, and 500 with a limit of
// 256 becomes 256.
float count(int wanted, int most)
{
    return static_cast<float>(std::clamp(wanted, 1, most));
}

} // namespace

void ScreenEffects::Occlude(const Canvas& canvas, const Rectangle& pixels, const OcclusionSettings& settings)
{
    const int divider = settings.downsampling ? 2 : 1;
    const GLenum format = settings.highPrecision ? device.capabilities.sceneFormat : GL_RGBA8;
    occlusion.Reserve(canvas.GetSize().DividedBy(divider), format);
    smoothOcclusion.Reserve(occlusion.GetSize(), format);

    canvas.UseReadingDepth();
    occlusion.Use();
    SetViewport(pixels, divider);
    SetBlend(Blend::Off);
    device.programs.Use(Pass::Occlusion)
        .Set(Uniform::Settings,
             {count(settings.sampleCount, 32), static_cast<float>(divider), settings.radius, settings.intensity});
    device.DrawGenerated();
    // The smoothed result is in the second target, and that one is multiplied onto the canvas.
    device.Smooth(occlusion, smoothOcclusion);
    blendOnto(canvas, pixels, smoothOcclusion, Blend::Multiply);
}

void ScreenEffects::Reflect(const Canvas& canvas, const Rectangle& pixels, const ReflectionSettings& settings)
{
    const int divider = settings.lowResolution ? 2 : 1;
    reflections.Reserve(canvas.GetSize().DividedBy(divider), device.capabilities.sceneFormat);

    canvas.UseReadingDepth();
    reflections.Use();
    SetViewport(pixels, divider);
    SetBlend(Blend::Off);
    // The pass reads the canvas's colour, and a target cannot be read reliably while it is drawn
    // to. Hence the reflections go to their own layer first and are added afterwards.
    Bind(Unit::Source, canvas.Color().GetTexture());
    device.programs.Use(Pass::Reflection)
        .Set(Uniform::Settings, {count(settings.iterations, 256), static_cast<float>(divider), settings.maxDistance});
    device.DrawGenerated();
    blendOnto(canvas, pixels, reflections, Blend::Add);
}

void ScreenEffects::blendOnto(const Canvas& canvas, const Rectangle& pixels, const Target& layer, Blend blend)
{
    // Where the sky shows, the depth is still that of the clear, the far plane, on which the pass's triangle lies:
    // the test leaves those pixels out before they are shaded. Neither layer changes them.
    canvas.UseWithDepth();
    SetViewport(pixels);
    SetBlend(blend);
    SetDepth(Depth::Test);
    glDepthFunc(GL_GREATER);
    device.Copy(layer, canvas.GetSize());
    // The comparison is put back because it is global state, and later depth tests would otherwise
    // keep only what lies behind.
    glDepthFunc(GL_LEQUAL);
    SetDepth(Depth::Ignore);
}

int ScreenEffects::UseSoftLayer(const Canvas& canvas, const Rectangle& pixels, const Rectangle& area)
{
    constexpr int Divider = 2;
    soft.Reserve(canvas.GetSize().DividedBy(Divider), device.capabilities.sceneFormat);
    canvas.UseReadingDepth();
    soft.Use();
    // A margin of two of the layer's texels keeps what the last frame left from being filtered in at the edge.
    constexpr float Margin = 2 * Divider;
    // For an area from x 100 to 150 the margin of 4 canvas pixels gives 96 to 154, which is 48 to
    // 77 in the layer.
    const Rectangle cleared{area.x - Margin, area.y - Margin, area.width + 2 * Margin, area.height + 2 * Margin};
    SetScissor(Rectangle::Between(cleared.Min() / Divider, cleared.Max() / Divider));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear heeds the scissor but not the viewport, so the scissor limits the clear and then has
    // to go before anything is drawn.
    glDisable(GL_SCISSOR_TEST);
    SetViewport(pixels, Divider);
    return Divider;
}

void ScreenEffects::AddSoftLayer(const Canvas& canvas, const Rectangle& pixels, const Rectangle& area)
{
    // The layer holds colour already multiplied by its cover, and the cover that all its surfaces leave together.
    canvas.UseWithDepth();
    SetViewport(pixels);
    // Outside the area the layer may still hold another camera's or an earlier frame's picture, so
    // the area must be the one given to UseSoftLayer.
    SetScissor(area);
    SetBlend(Blend::Over);
    SetDepth(Depth::Ignore);
    device.Copy(soft, canvas.GetSize());
    glDisable(GL_SCISSOR_TEST);
}

int ScreenEffects::UseBeamLayer(const Canvas& canvas, const Rectangle& pixels, const BeamSettings& settings)
{
    // The first camera to draw beams fixes the settings for the frame and clears the layer. Later
    // cameras add to it, and the shared divider keeps its size the same for all of them.
    const bool first = !beamSettings;
    if (first)
        beamSettings = settings;
    const int divider = std::max(beamSettings->resolutionDivider, 1);
    beams.Reserve(canvas.GetSize().DividedBy(divider), device.capabilities.sceneFormat);

    canvas.UseReadingDepth();
    beams.Use();
    if (first) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    SetViewport(pixels, divider);
    return divider;
}

// Must run once a frame even if there is no bloom, since dropping the settings here is what makes
// the next UseBeamLayer clear the layer. Without beams it returns the bloom as it is, which may be
// null.
const Target* ScreenEffects::finishBeams(const Target* bloom)
{
    if (!beamSettings)
        return bloom;
    const int passes = beamSettings->blurCount;
    beamSettings.reset();
    if (passes <= 0) {
        if (bloom) {
            SetBlend(Blend::Add);
            device.Copy(*bloom, beams);
            SetBlend(Blend::Off);
        }
        return &beams;
    }
    spareBeams.Reserve(beams.GetSize(), device.capabilities.sceneFormat);
    for (int pass = 0; pass < passes; ++pass) {
        // The bloom joins in the last pass, so it is not blurred again by the others. With a
        // blurCount of 3 the passes are a smoothing, a copy, and a copy with bloom; with 1 the
        // smoothing takes it.
        const Target* plus = pass == passes - 1 ? bloom : nullptr;
        if (pass == 0)
            device.Smooth(beams, spareBeams, plus);
        else
            device.Copy(beams, spareBeams, 0.5f, 1, plus);
        // The newest picture is thus in `beams` after every pass, whether their number is odd or
        // even.
        std::swap(beams, spareBeams);
    }
    return &beams;
}

// Relies on the caller for blending to be off, and leaves it at Add.
const Target& ScreenEffects::gatherBloom(const Canvas& canvas, const BloomSettings& settings)
{
    const int divider = std::clamp(settings.divider, 2, 4);
    const GLenum format = device.capabilities.sceneFormat;
    bright.Reserve(canvas.GetSize().DividedBy(divider), format);
    bright.Use();
    // An 8-bit canvas holds nothing above 1.
    const float threshold = Clamp(settings.threshold, 0.01f, format == GL_RGBA16F ? Infinity : 0.8f);
    device.Copy(canvas.Color(), bright.GetSize(), static_cast<float>(divider) / 4, settings.intensity, threshold);

    // The chain ends at the same few rows whatever the resolution, so the widest halo keeps its size in the picture.
    constexpr int FewestRows = 16;
    halos[0].Reserve(bright.GetSize(), format);
    device.Copy(bright, halos[0], 0.5f);
    std::size_t last = 0;
    // Each halo has half the rows of the one before: a `bright` of 256 rows gives 256, 128, 64, 32
    // and 16, and `last` ends at 4. Very tall pictures stop at the end of the array instead.
    for (; last + 1 < halos.size() && halos[last].GetSize().height > FewestRows; ++last) {
        halos[last + 1].Reserve(halos[last].GetSize().DividedBy(2), format);
        device.Copy(halos[last], halos[last + 1], 1);
    }
    SetBlend(Blend::Add);
    // Going from the smallest up, each halo already holds the sum of those below it when it is
    // added, so halos[0] ends with all of them.
    for (; last > 0; --last)
        device.Copy(halos[last], halos[last - 1], 0.7f, settings.spread);
    return halos[0];
}

void ScreenEffects::tonemap(const Canvas& canvas, const Target* glow, const EffectSettings& settings)
{
    // These names are bound by position, so they depend on the order of the members of the grading
    // settings. Ungraded pictures use the neutral values 1, 1, 0, 0.
    const auto& [graded, exposure, saturation, contrast, vignette] = settings.grading;
    device.programs.Use(Pass::Tonemap, If(glow, Feature::Glow) | If(settings.antialiasing.enabled, Feature::Brightness))
        .Set(Uniform::Settings, graded ? Vector4{exposure, saturation, contrast, vignette} : Vector4{1, 1, 0, 0});
    Bind(Unit::Source, canvas.Color().GetTexture());
    Bind(Unit::Glow, glow ? glow->GetTexture() : 0);
    SetBlend(Blend::Off);
    device.DrawGenerated();
    // The glow is a halo or the beam layer, which the next frame draws into, so it must not stay
    // bound for reading.
    Bind(Unit::Glow, 0);
}

void ScreenEffects::Present(const Canvas& canvas, Size window, const EffectSettings& settings)
{
    SetBlend(Blend::Off);
    const Target* bloom = settings.bloom.enabled ? &gatherBloom(canvas, settings.bloom) : nullptr;
    // Needed again after gatherBloom, because the beams' blur passes have to replace their target,
    // not add to it.
    SetBlend(Blend::Off);
    const Target* glow = finishBeams(bloom);

    display.Reserve(canvas.GetSize(), GL_RGBA8);
    display.Use();
    tonemap(canvas, glow, settings);
    // Kept so that PresentAgain uses the same anti-aliasing as this picture.
    displayed = settings.antialiasing;
    toWindow(window, displayed);
}

bool ScreenEffects::PresentAgain(Size window)
{
    // `display` has no size until Present has run once.
    if (display.GetSize() == Size{})
        return false;
    SetBlend(Blend::Off);
    SetDepth(Depth::Ignore);
    toWindow(window, displayed);
    return true;
}

void ScreenEffects::toWindow(Size window, const AntialiasingSettings& settings)
{
    UseWindow(window);
    if (!settings.enabled)
        return device.Copy(display, window);
    const Vector2 texel = display.GetSize().Texel();
    // Presets 1 to 4 give 3 to 6 in the last value, and higher ones stay at 6. Preset 0 also gives
    // 3, but in the variant without Search.
    device.programs.Use(Pass::Antialias, If(settings.preset > 0, Feature::Search))
        .Set(Uniform::Taps, {texel.x, texel.y, count(settings.preset, 4) + 2});
    Bind(Unit::Source, display.GetTexture());
    device.DrawGenerated();
}

} // namespace engine::gl
