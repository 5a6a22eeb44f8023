/*
 * Starts a game from its launch options, steps its world until it ends, and saves a screenshot if
 * one was asked for. Start lets the caller prepare the world, then checks the configuration and
 * the scene, opens a window if needed, provides files and devices, and loads the scene. Run
 * repeats Step, which passes window requests on before the world moves. A headless run has no
 * Presenter and polls no window; its picture is drawn only by Capture.
 */
#include "engine/runtime/Application.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/content/Config.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FramePacer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/DiskFileSystem.h"

#include <random>

namespace engine {
namespace {

/// The configuration's section "application".
struct Identity {
    static void Describe(Fields<Identity>& fields)
    {
        fields.Required("title", &Identity::title);
        fields.Required("folderName", &Identity::folderName);
        fields.Required("firstScene", &Identity::firstScene);
    }

    std::string title;
    std::string folderName;
    std::string firstScene;
};

// Tries the folder by writing an empty file and deleting it again; a failure of either is
// returned.
Status CheckWritable(FileSystem& files)
{
    const std::string probe = files.Folders().data + "/.writable";
    if (Status written = files.Write(probe, {}); !written)
        return written;
    return files.Delete(probe);
}

} // namespace

/// Shows each frame in the window. A software driver draws a picture in threads of its own after the calls have
/// returned, so the picture is shown only when the next frame is due to draw: the world takes its step meanwhile.
/// When the picture is ready by the time the next frame begins, it is shown at once.
class Application::Presenter : public System {
public:
    explicit Presenter(Window& window) : window(window) {}

    void OnInput() override
    {
        // Only asks whether the driver is done, and never waits here; an unfinished picture is
        // left to OnDraw.
        if (outstanding && Use<Graphics>().HasFinished())
            show();
    }

    void OnDraw() override
    {
        // The last picture has to be shown before the next is drawn, so at most one is ever
        // outstanding.
        if (outstanding)
            show();
        Use<Graphics>().Draw();
        Use<Graphics>().Submit();
        outstanding = true;
    }

private:
    void show()
    {
        window.Present();
        outstanding = false;
    }

    Window& window;
    bool outstanding = false;
};

Result<std::unique_ptr<Application>> Application::Start(LaunchOptions options, const Preparation& prepare)
{
    auto application = std::make_unique<Application>(std::move(options));
    if (const Status started = application->start(prepare); !started)
        return started.GetError();
    return application;
}

// The seed is read from the member, since the parameter has been moved from by then; `options`
// must therefore be declared before `world`. A given seed is the same in each run, otherwise the
// system supplies one.
Application::Application(LaunchOptions launchOptions)
    : options(std::move(launchOptions)),
      world(std::make_unique<World>(options.seed ? *options.seed : std::random_device()()))
{
}

Application::~Application() = default;

Status Application::start(const Preparation& prepare)
{
    // Comes first, so that what the caller provides is there for the lookups below, and a
    // FileSystem of its own keeps provideFiles from adding one.
    prepare(*world);
    const auto identity = Use<Config>().Section<Identity>("application");
    if (identity.firstScene.empty())
        return Fail("the game's content is missing or damaged");
    const std::string scene = options.scene.value_or(identity.firstScene);
    if (!Use<Scenes>().Exists(scene))
        return Fail("there is no scene named \"{}\"", scene);

    title = identity.title;
    // Has to precede openWindow, which takes its width and height from the Screen.
    if (const auto& size = options.windowSize) {
        const Resolution display{size->width, size->height, static_cast<int>(FramesPerSecond)};
        Use<Screen>().SetDisplay({.resolution = display});
        Use<Screen>().SetSize(size->width, size->height);
    }
    // A headless run opens a window only for a screenshot, and then offscreen.
    if (!options.headless || options.screenshot)
        if (Status opened = openWindow(); !opened)
            return opened;

    provideFiles(identity.folderName);
    Use<Input>();
    // Needs the window opened above, which the Presenter holds by reference.
    if (!options.headless)
        provideDevices();
    return Use<Scenes>().LoadNow(scene);
}

void Application::provideFiles(const std::string& folderName)
{
    if (FindService<FileSystem>())
        return;
    const UserFolders folders =
        options.dataFolder ? UserFolders::Under(*options.dataFolder) : UserFolders::FromEnvironment(folderName);
    FileSystem& files = world->Provide<FileSystem>(std::make_shared<DiskFileSystem>(folders));
    // Not fatal: the game goes on with a warning, as it does without speakers.
    if (const Status writable = CheckWritable(files); !writable)
        Log::Warning("nothing will be saved, since the folder {} cannot be written ({})", folders.data,
                     writable.Message());
}

void Application::provideDevices()
{
    Use<Platform>().SetLocale(UserLocale());
    Use<Platform>().SetBrowser(OpenInSystemBrowser);
    world->Provide(std::make_shared<Presenter>(*window));
    world->Provide(std::make_shared<Microphone>(SystemCaptureDevices()));

    if (Result<std::unique_ptr<AudioDevice>> speakers = AudioDevice::OpenSpeakers())
        world->Provide(std::make_shared<Audio>(std::move(*speakers)));
    else
        Log::Warning("{}; the game runs in silence", speakers.Message());
}

Status Application::openWindow()
{
    Screen& screen = Use<Screen>();
    // The old window goes before the new one opens, so after a failure there is none.
    window.reset();
    Result<std::unique_ptr<Window>> opened = Window::Open({.title = title,
                                                           .width = screen.Width(),
                                                           .height = screen.Height(),
                                                           .offscreen = options.headless,
                                                           .allowsFullScreen = !options.windowSize});
    if (!opened)
        return opened.GetError();
    window = std::move(*opened);
    window->Describe(screen);

    Result<std::unique_ptr<Graphics>> graphics = Graphics::Create();
    if (!graphics)
        return graphics.GetError();
    world->Provide<Graphics>(std::move(*graphics));
    return {};
}

Status Application::Run()
{
    FramePacer pacer(FramesPerSecond);
    // Headless steps have a fixed length and no waiting, so a run of a given number of frames
    // covers the same game time on a slow machine as on a fast one.
    while (!HasEnded())
        Step(options.headless ? 1 / FramesPerSecond : pacer.WaitForNextFrame());

    if (!options.screenshot)
        return {};
    const Result<Screenshot> screenshot = Capture();
    if (!screenshot)
        return screenshot.GetError();
    const std::filesystem::path& file = *options.screenshot;
    // Only the exact extension ".jpg" selects JPEG; any other name, ".jpeg" included, gets PNG
    // data.
    return file.extension() == ".jpg" ? screenshot->SaveJpeg(file) : screenshot->SavePng(file);
}

void Application::Step(float realSeconds)
{
    if (!options.headless) {
        const Window::Requests requests = window->Poll(Use<Screen>(), Use<Input>());
        if (requests.freeMemory)
            Use<Platform>().OnLowMemory.Raise();
        // The step below still runs after this; Run looks at HasEnded only before the next one.
        if (requests.quit)
            Quit();
    }
    world->Step(realSeconds);
    ++framesRun;
}

bool Application::HasEnded() const
{
    // A limit of 0 frames ends the run before its first step; without a limit only the world's
    // wish to quit ends it.
    return world->WantsToQuit() || (options.frames && framesRun >= *options.frames);
}

Result<Screenshot> Application::Capture()
{
    // Without Graphics there is no window to read from yet, so one is opened on demand. The
    // picture is then drawn afresh, whatever the last step drew.
    if (!FindService<Graphics>())
        if (const Status opened = openWindow(); !opened)
            return opened.GetError();
    Use<Graphics>().Draw();
    return window->Capture();
}

} // namespace engine
