#pragma once

#include "engine/render/EffectSettings.h"
#include "engine/render/gl/Canvas.h"

#include <optional>

namespace engine::gl {

/// The passes that work on pixels alone.
class ScreenEffects {
public:
    explicit ScreenEffects(Device& device) : device(device) {}

    /// These two change one camera's part of the canvas, after its opaque surfaces.
    void Occlude(const Canvas& canvas, const Rectangle& pixels, const OcclusionSettings& settings);
    void Reflect(const Canvas& canvas, const Rectangle& pixels, const ReflectionSettings& settings);

    /// Directs drawing to the layer that collects the frame's beams, and returns how much smaller than the canvas it
    /// is.
    int UseBeamLayer(const Canvas& canvas, const Rectangle& pixels, const BeamSettings& settings);

    /// Directs drawing to the layer for the soft surfaces of one camera, cleared where they may show (`area`, within
    /// `pixels`), and returns how much smaller than the canvas it is. Such surfaces, fog and smoke, are large, faint
    /// and without edges: a quarter of the pixels shows them alike, at a quarter of the cost.
    int UseSoftLayer(const Canvas& canvas, const Rectangle& pixels, const Rectangle& area);
    /// Lays what that layer holds in `area` over the canvas, as if it had been drawn there.
    void AddSoftLayer(const Canvas& canvas, const Rectangle& pixels, const Rectangle& area);

    /// Brings the canvas to the window, with beams, bloom, tone mapping and anti-aliasing.
    void Present(const Canvas& canvas, Size window, const EffectSettings& settings);
    /// Brings the last picture that Present made to the window again. False when there is none.
    bool PresentAgain(Size window);

private:
    void blendOnto(const Canvas& canvas, const Rectangle& pixels, const Target& layer, Blend blend);
    /// Smooths the frame's beams, and adds the `bloom` to them, if any. Returns all that glows: beams, bloom or
    /// neither.
    const Target* finishBeams(const Target* bloom);
    const Target& gatherBloom(const Canvas& canvas, const BloomSettings& settings);
    void tonemap(const Canvas& canvas, const Target* glow, const EffectSettings& settings);
    /// From `display` to the window.
    void toWindow(Size window, const AntialiasingSettings& settings);

    Device& device;
    Target occlusion;
    Target smoothOcclusion;
    Target reflections;
    Target soft;
    Target beams;
    Target spareBeams;
    /// Of the first camera that drew beams in this frame.
    std::optional<BeamSettings> beamSettings;
    Target bright;
    std::array<Target, 7> halos;
    Target display;
    /// As the last picture was brought to the window.
    AntialiasingSettings displayed;
};

} // namespace engine::gl
