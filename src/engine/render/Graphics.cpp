/*
 * Draws a frame in a fixed order: the cameras from the lowest depth to the highest onto one shared
 * canvas, the canvas into the window, and the overlay on top. Draw does all this and gathers the
 * statistics. Submit then sets a fence behind the commands, and HasFinished polls it without
 * waiting. The Backend owns everything that lives in the OpenGL context and carries it from frame
 * to frame.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/FlatShapes.h"
#include "engine/render/gl/Probes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Search.h"

#include <algorithm>
#include <malloc.h>

namespace engine {
namespace {

/// None for a camera without an enabled effect.
std::optional<EffectSettings> effectsOf(const Camera& camera)
{
    std::optional<EffectSettings> settings;
    // The settings come into being with the first enabled effect, and each further one adds to the
    // same set. Where two write the same field, the later one wins.
    camera.ForEachComponent<CameraEffect>([&](const CameraEffect& effect) {
        if (effect.IsEnabled())
            effect.Configure(settings ? *settings : settings.emplace());
    });
    return settings;
}

/// A software renderer frees and takes back megabytes in every frame. Left to itself, the allocator would return them
/// to the system each time, which can double the length of a frame.
void keepFreedMemory()
{
    constexpr int Megabyte = 1 << 20;
    // Up to 512 MB of free memory may stay at the top of the heap before it is trimmed. Blocks
    // below 32 MB come from the heap too, as one with a mapping of its own goes back to the system
    // as soon as it is freed. Both settings hold for the whole process.
    mallopt(M_TRIM_THRESHOLD, 512 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
}

void clearToBlack()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

// The order of the members matters: they are built from top to bottom, and later ones are given
// references to earlier ones. Destruction runs the other way, so the device goes after all that
// use it.
struct Graphics::Backend : Tracked {
    void findCameras();
    void drawCameras(gl::Size window);

    gl::Device device;
    gl::Resources resources{device.capabilities};
    gl::ScreenEffects effects{device};
    gl::Painter painter{device, resources, effects};
    gl::Probes probes{device, painter};
    gl::FlatShapes flatShapes{device, resources};
    gl::Canvas canvas;
    std::vector<const Camera*> cameras;
    DrawList overlay;
    /// Passed once the driver has drawn the picture last submitted.
    GLsync submitted = nullptr;
};

void Graphics::Backend::findCameras()
{
    cameras.clear();
    // Inserting at the upper bound keeps the list sorted, and cameras of equal depth in the order
    // they were found: depths 0, 1, 0 become first 0, second 0, 1.
    ForEachLoaded<Camera>([&](const Camera& camera) {
        if (camera.IsActiveAndEnabled())
            cameras.insert(std::ranges::upper_bound(cameras, camera.depth, {}, &Camera::depth), &camera);
    });
}

void Graphics::Backend::drawCameras(gl::Size window)
{
    painter.BeginFrame();
    probes.Update();

    const QualitySettings& quality = Use<QualitySettings>();
    const Resolution size = Use<Screen>().RenderSize();
    canvas.Reserve({size.width, size.height}, quality.multisampling, device.capabilities);
    // A lowest camera that fills only part of the canvas would leave the last frame's pixels
    // around it. The list must not be empty here, which Draw checks.
    if (cameras.front()->viewport != Rectangle{0, 0, 1, 1}) {
        canvas.UseWithDepth();
        clearToBlack();
    }

    // The effects for the finished canvas come from the highest visible camera that has any. A
    // camera without effects leaves those from below in place, though it is itself painted with
    // the defaults.
    EffectSettings topmost;
    for (const Camera* camera : cameras) {
        const View view = camera->GetView(size.width, size.height);
        if (view.pixels.IsEmpty())
            continue;
        const std::optional<EffectSettings> own = effectsOf(*camera);
        topmost = own.value_or(topmost);
        // A camera that clears only depth keeps the picture beneath it. The lowest has none
        // beneath, so it gets the sky instead.
        const bool nothingBelow = camera == cameras.front() && camera->clear == CameraClear::Depth;
        painter.Paint(view,
                      {.clear = nothingBelow ? CameraClear::Sky : camera->clear,
                       .background = camera->background,
                       .shadowDistance = quality.shadowDistance,
                       .spotShadows = quality.shadows != ShadowMode::Disabled,
                       .effects = own.value_or(EffectSettings{}),
                       .probeAreas = probes.Areas(),
                       .probes = probes.CubeMaps()},
                      canvas);
    }
    effects.Present(canvas, window, topmost);
}

Result<std::unique_ptr<Graphics>> Graphics::Create()
{
    // Epoxy gives the version as ten times the major number plus the minor one, so 3.0 is 30.
    if (epoxy_gl_version() < 30)
        return Fail("OpenGL ES 3.0 is not available");
    keepFreedMemory();
    return std::make_unique<Graphics>(std::make_unique<Backend>());
}

Graphics::Graphics(std::unique_ptr<Backend> backend) : backend(std::move(backend))
{
    // A scene's shaders are built while it loads, behind the loading screen.
    gl::Painter& painter = this->backend->painter;
    // Reached through `this`, because the parameter of the same name is empty after the move.
    gl::Programs& programs = this->backend->device.programs;
    painter.PrepareShaders(programs);
    if (Scenes* scenes = FindService<Scenes>())
        scenes->Loaded.Subscribe(this->backend.get(),
                                 [&painter, &programs](Scene& scene) { painter.PrepareShaders(programs, &scene); });
}

Graphics::~Graphics()
{
    if (backend->submitted)
        glDeleteSync(backend->submitted);
}

void Graphics::Draw()
{
    const gl::Size window{Use<Screen>().Width(), Use<Screen>().Height()};
    backend->device.statistics = {};
    // A running count, so the frame's own share is the difference at the end: 12 before and 14
    // after make 2.
    const int compiledBefore = backend->device.programs.CompiledOnUse();
    backend->resources.ReleaseUnused();

    backend->findCameras();
    if (backend->cameras.empty()) {
        // Between one scene's cameras and the next, as when a scene is replaced, the last picture holds still.
        if (!backend->effects.PresentAgain(window)) {
            gl::UseWindow(window);
            clearToBlack();
        }
    } else {
        backend->drawCameras(window);
    }

    // The list is kept between frames, so last frame's shapes must go before the subscribers add
    // theirs.
    backend->overlay.Clear();
    Use<Overlay>().OnDraw.Raise(backend->overlay);
    backend->flatShapes.Draw(backend->overlay, window);
    backend->device.statistics.shadersCompiled = backend->device.programs.CompiledOnUse() - compiledBefore;
    Use<DrawStatistics>() = backend->device.statistics;
}

void Graphics::Submit()
{
    if (backend->submitted)
        glDeleteSync(backend->submitted);
    // Only the newest fence is kept; it stands behind every command issued so far.
    backend->submitted = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // HasFinished does not flush, so without this the fence might never reach the driver and never
    // be signalled.
    glFlush();
}

bool Graphics::HasFinished()
{
    if (!backend->submitted)
        return true;
    // A timeout of zero only asks. Any answer but "expired" counts as finished, even a failed
    // wait, so a caller that polls is not held up for good.
    if (glClientWaitSync(backend->submitted, 0, 0) == GL_TIMEOUT_EXPIRED)
        return false;
    glDeleteSync(backend->submitted);
    backend->submitted = nullptr;
    return true;
}

} // namespace engine
