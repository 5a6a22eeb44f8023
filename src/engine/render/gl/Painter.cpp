/*
 * Draws a whole view: lights and shadow maps first, then opaque surfaces, sky, screen effects, and
 * finally what is see-through or glows. BeginFrame must run once before the frame's calls to
 * Paint, since it surveys the renderers and settles the sun and daylight that they all read. Each
 * Paint gathers its values in one ViewUniforms, which the light and shadow steps complete before
 * it is uploaded. PrepareShaders stands apart from this and works out in advance which shader
 * variants Paint can ask for.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Search.h"

#include <algorithm>
#include <unordered_set>

namespace engine::gl {

Painter::Painter(Device& device, Resources& resources, ScreenEffects& effects)
    : effects(effects), surfaces(device, resources), lamps(device), sky(device)
{
    const ViewUniforms blank{};
    // Gives the buffer storage of the right size before any view is painted.
    Upload(GL_UNIFORM_BUFFER, uniformBuffer, std::span(&blank, 1));
    // The binding refers to the buffer, not its storage, so the uploads in Paint need not repeat
    // it.
    glBindBufferBase(GL_UNIFORM_BUFFER, ViewBinding, uniformBuffer);
    // Lets a fragment pass that is exactly as far as the stored depth, including the cleared depth
    // of 1.
    glDepthFunc(GL_LEQUAL);
}

void Painter::BeginFrame()
{
    culling.Survey();
    // The pointer is found anew each frame, as the light may have been unloaded since. The
    // strongest shining sun wins; of two equally strong ones the first found stays.
    sun = nullptr;
    ForEachLoaded<Light>([&](const Light& light) {
        if (light.type == LightType::Sun && light.IsShining() && (!sun || light.intensity > sun->intensity))
            sun = &light;
    });

    const Environment& environment = Use<Environment>();
    skyColors = environment.sky ? environment.sky->sky : SkyColors{};
    // Without a sky or a sun, defaults stand in. The sun's direction is negated to point from the
    // ground towards it.
    daylight = Daylight::At(skyColors, environment.sky ? environment.sky->GetFloat("_Blend") : 0,
                            sun ? Daylight::Sun{-sun->Direction(), sun->color, sun->intensity} : Daylight::Sun{},
                            environment.ambientColor);
}

void Painter::Paint(const View& view, const Settings& settings, const Canvas& canvas)
{
    ViewUniforms uniforms = uniformsFor(view, canvas.GetSize());
    // Braces evaluate from left to right, which matters here: prepareLights fills the lamps' lists
    // before Reaches and Patterned read them. With parentheses the order would be open.
    const Surfaces::Lit lit{prepareLights(view, settings, uniforms), settings.probes, lamps.Reaches(),
                            lamps.Patterned()};
    // Only now are the uniforms complete, as preparing the lights wrote the grid's placement, the
    // light counts and the shadow data into them.
    Upload(GL_UNIFORM_BUFFER, uniformBuffer, std::span<const ViewUniforms>(&uniforms, 1));

    culling.QueueVisible(queue, view, settings.probeAreas);
    // Comes after the shadow maps, whose drawing directs output to targets of their own.
    canvas.UseForOpaque();
    SetViewport(view.pixels);
    clear(view.pixels, settings);
    surfaces.DrawOpaque(queue, lit);
    // Follows the opaque surfaces, so that their depth can hide it.
    if (settings.clear == CameraClear::Sky)
        sky.Draw(daylight, skyColors.clouds);
    // The effects below read the canvas, so its samples must be resolved first.
    canvas.Resolve(view.pixels);

    SetDepth(Depth::Ignore);
    if (settings.effects.reflections)
        effects.Reflect(canvas, view.pixels, *settings.effects.reflections);
    if (settings.effects.occlusion.enabled)
        effects.Occlude(canvas, view.pixels, settings.effects.occlusion);
    surfaces.DrawBulbs(queue, canvas);
    // Without soft surfaces in sight the bounds are empty and the extra layer is skipped.
    if (const Rectangle soft = view.PixelsCovering(surfaces.SoftBounds(queue)); !soft.IsEmpty()) {
        // UseSoftLayer runs as an argument, so drawing already goes to the layer when DrawSoft
        // begins.
        surfaces.DrawSoft(queue, lit, effects.UseSoftLayer(canvas, view.pixels, soft));
        effects.AddSoftLayer(canvas, view.pixels, soft);
    }
    surfaces.DrawBlended(queue, lit, canvas);

    // Set again because the surface draws in between choose their own depth state.
    SetDepth(Depth::Ignore);
    if (settings.effects.beams)
        lamps.DrawBeams(canvas, view.pixels, *settings.effects.beams, effects);
}

void Painter::PrepareShaders(Programs& programs, const Scene* loaded)
{
    constexpr std::pair<Pass, Features> Passes[]{{Pass::Sky, 0},
                                                 {Pass::Sky, Feature::Night},
                                                 {Pass::Bulb, 0},
                                                 {Pass::Beam, 0},
                                                 {Pass::Beam, Feature::Cookies},
                                                 {Pass::Occlusion, 0},
                                                 {Pass::Blur, 0},
                                                 {Pass::Blur, Feature::Blur},
                                                 {Pass::Blur, Feature::Blur | Feature::Threshold},
                                                 {Pass::Blur, Feature::Blur | Feature::Glow},
                                                 {Pass::Tonemap, 0},
                                                 {Pass::Tonemap, Feature::Glow},
                                                 {Pass::Tonemap, Feature::Brightness},
                                                 {Pass::Tonemap, Feature::Glow | Feature::Brightness},
                                                 {Pass::Antialias, 0},
                                                 {Pass::Flat, 0},
                                                 {Pass::Flat, Feature::MainMap}};
    // These do not depend on the scene's content, so they are built on each call.
    for (const auto& [pass, features] : Passes)
        programs.Build(pass, features);

    const QualitySettings& quality = Use<QualitySettings>();
    const bool shadows = quality.shadows != ShadowMode::Disabled;
    bool sunShadows = false, lamps = false, cookies = false, spotShadows = false, probes = false;
    // Inactive lights count too, as they may be switched on during play.
    ForEachLoaded<Light>(
        [&](const Light& light) {
            if (light.type == LightType::Sun) {
                sunShadows |= shadows && light.shadows != LightShadows::None;
                return;
            }
            lamps = true;
            cookies |= light.type == LightType::Spot && light.cookie;
            // The same conditions as in Lamps::pack: a light that can never get a shadow map there
            // calls for no variant here.
            spotShadows |= shadows && light.type == LightType::Spot && light.shadows != LightShadows::None &&
                           light.renderMode != LightRenderMode::Simple;
        },
        Include::Inactive);
    ForEachLoaded<ReflectionProbe>([&](const ReflectionProbe&) { probes = true; }, Include::Inactive);

    // Each set of features that Paint may hand to the surfaces.
    std::vector<Features> lightings{0};
    const auto allAlsoWith = [&](Features added) {
        // Doubles the list, keeping each entry also without the addition: {0} becomes {0, added}.
        // The count is taken beforehand, or the loop would chase its own additions.
        for (std::size_t i = 0, count = lightings.size(); i < count; ++i)
            lightings.push_back(lightings[i] | added);
    };
    // The variants without sun shadows remain necessary, since prepareLights skips the shadows of
    // a faint sun.
    if (sunShadows)
        allAlsoWith(Feature::SunShadow | If(quality.shadowCascades >= 2, Feature::Cascades));
    if (lamps) {
        // Only the entries so far are combined with lamps. With sun shadows, cookies and spot
        // shadows there are 2 of them, each gaining 4 variants, which makes 10 in all.
        const std::size_t sunlit = lightings.size();
        for (std::size_t i = 0; i < sunlit; ++i) {
            for (const Features lamp : {Features{Feature::LocalLights}, Feature::LocalLights | Feature::Cookies}) {
                if ((lamp & Feature::Cookies) && !cookies)
                    continue;
                lightings.push_back(lightings[i] | lamp);
                if (spotShadows)
                    lightings.push_back(lightings[i] | lamp | Feature::SpotShadows);
            }
        }
    }

    std::unordered_set<const Material*> seen;
    const auto prepare = [&](const Renderer& renderer) {
        for (const auto& material : renderer.Materials()) {
            // Many renderers share a material, so each is prepared once per call; empty slots are
            // skipped.
            if (material && seen.insert(material.get()).second)
                surfaces.Prepare(*material, lightings, probes);
        }
    };
    // The first call always finds something new, as nothing has been prepared yet.
    const bool moreLighting = std::ranges::any_of(lightings, [&](Features lighting) {
        return std::ranges::find(preparedLightings, lighting) == preparedLightings.end();
    });
    // New lighting also affects materials of scenes loaded earlier, which lack those variants, so
    // all renderers are visited and not just the new scene's.
    if (!loaded || moreLighting) {
        ForEachLoaded<Renderer>(prepare, Include::Templates);
        preparedLightings = lightings;
        return;
    }
    for (const Transform* root : loaded->Roots()) {
        for (const Renderer* renderer : root->FindAllInChildren<Renderer>(Include::Templates))
            prepare(*renderer);
    }
}

ViewUniforms Painter::uniformsFor(const View& view, Size target) const
{
    const float haze = Use<Environment>().hazeDistance;
    // The first two values of depthDecode turn stored depth into distance as 1 / (depth × x + y).
    // With planes at 0.1 and 100 they are -9.99 and 10: depth 0 gives 0.1, depth 1 gives 100, and
    // depth 0.5 only about 0.2. The haze is handed over as an inverse distance, 500 becoming
    // 0.002, with 0 for none.
    return {
        .viewProjection = view.viewProjection,
        .eye = Pack(view.position, static_cast<float>(Time::Now())),
        .viewRight = Pack(view.right * view.halfExtent.x),
        .viewUp = Pack(view.up * view.halfExtent.y),
        .viewForward = Pack(view.forward, view.PixelsPerMetre()),
        .viewport = {view.pixels.x, view.pixels.y, 1 / view.pixels.width, 1 / view.pixels.height},
        .depthDecode = {1 / view.farPlane - 1 / view.nearPlane, 1 / view.nearPlane, target.Texel().x, target.Texel().y},
        .toSun = Pack(daylight.toSun),
        .sunColor = Pack(daylight.sunlight),
        .toMoon = Pack(daylight.toMoon),
        .moonColor = Pack(daylight.moonlight),
        .skyTop = Pack(daylight.skyTop),
        .skyHorizon = Pack(daylight.skyHorizon, haze > 0 ? 1 / haze : 0),
        .ambientUp = Pack(daylight.ambientUp),
        .ambientDown = Pack(daylight.ambientDown)};
}

Features Painter::prepareLights(const View& view, const Settings& settings, ViewUniforms& uniforms)
{
    Features features = lamps.Prepare(view, settings.spotShadows, uniforms);
    // Must follow Prepare, which decides which lights get a map and in which order. When
    // spotShadows is off, that list is empty.
    features |= shadows.DrawSpots(lamps.Shadowed(), view, uniforms);
    constexpr float TooFaintForShadows = 0.02f;
    // Judged by the daylight's result and not the light's own intensity, so a sun whose light
    // hardly arrives costs no shadow maps.
    if (sun && daylight.sunlight.Length() > TooFaintForShadows)
        features |= shadows.DrawSun(*sun, view, settings.shadowDistance, uniforms);
    return features;
}

void Painter::clear(const Rectangle& pixels, const Settings& settings)
{
    const Color color = settings.background.Linear();
    glClearColor(color.r, color.g, color.b, 0);
    // Without depth writes the clear below would leave the old depth in place.
    SetDepth(Depth::TestAndWrite);
    // glClear ignores the viewport; the scissor confines it to this view's part of the canvas.
    SetScissor(pixels);
    // With a sky the colour is left alone, because Paint draws the sky where no surface was.
    glClear(GL_DEPTH_BUFFER_BIT | (settings.clear == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine::gl
