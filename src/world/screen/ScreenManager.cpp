/*
 * Keeps the screen's first and latest size, and raises ResolutionChanged when the size differs
 * from the last one seen. OnFrame compares size and orientation, and a turned screen is given a
 * matching resolution. instance() finds or makes the one manager and sees that it has read the
 * screen before it is used.
 */
#include "world/screen/ScreenManager.h"

#include "engine/scene/Search.h"

using namespace engine;

namespace {

constexpr float AssumedDotsPerInch = 163;

struct State {
    Ref<ScreenManager> instance;
};

} // namespace

ScreenManager& ScreenManager::instance()
{
    Ref<ScreenManager>& stored = Use<State>().instance;
    if (!stored)
        stored = FindLoaded<ScreenManager>();
    if (!stored) {
        Object& object = CreateObject("ScreenManager");
        KeepAcrossScenes(object);
        // The new manager's OnWake calls instance() itself, so the reference is filled as part of
        // adding it.
        object.Add<ScreenManager>([&](ScreenManager& created) { stored = created; });
    }
    // One that was found in a scene that is still waking has not looked at the screen yet.
    if (stored->currentResolution.width == 0)
        stored->readScreen();
    return *stored;
}

float ScreenManager::getDPI(bool scaled) const
{
    const float reported = Use<Screen>().DotsPerInch();
    const float dotsPerInch = reported == 0 ? AssumedDotsPerInch : reported;
    const auto area = [](const Resolution& size) { return static_cast<float>(size.width * size.height); };
    // The root of the area ratio is the scale of one side. From 1920 x 1080 to 960 x 540 the area
    // falls to a quarter, so 163 becomes 81.5. Swapping width and height changes nothing.
    return scaled ? dotsPerInch * std::sqrt(area(currentResolution) / area(initalResolution)) : dotsPerInch;
}

void ScreenManager::SetResolution(float percentageOfInitialX, float y)
{
    const int width = static_cast<int>(static_cast<float>(initalResolution.width) * percentageOfInitialX);
    const int height = static_cast<int>(static_cast<float>(initalResolution.height) * y);
    const Resolution drawn = Use<Screen>().RenderSize();
    if (width != drawn.width || height != drawn.height)
        adjustToOrientation(width, height);
}

void ScreenManager::OnWake()
{
    if (&instance() != this)
        Destroy(GetObject());
    readScreen();
}

void ScreenManager::OnFrame()
{
    checkResolution();
    const Screen& screen = Use<Screen>();
    if (screen.Orientation() != orientation) {
        // Stored first, because adjustToOrientation reads the member to choose the long side.
        orientation = screen.Orientation();
        adjustToOrientation(screen.Width(), screen.Height());
    }
}

void ScreenManager::readScreen()
{
    const Screen& screen = Use<Screen>();
    initalResolution = currentResolution = {screen.Width(), screen.Height(), screen.DisplayResolution().refreshRate};
    orientation = screen.Orientation();
}

void ScreenManager::checkResolution()
{
    const Screen& screen = Use<Screen>();
    // The refresh rate is carried over, so only a change of width or height counts.
    const Resolution seen{screen.Width(), screen.Height(), currentResolution.refreshRate};
    // The new size is stored before the event, so listeners that call getResolution already get
    // it.
    if (std::exchange(currentResolution, seen) != seen)
        ResolutionChanged.Raise(currentResolution);
}

void ScreenManager::adjustToOrientation(int width, int height)
{
    // Only the orientation decides which side is which: 1920 x 1080 becomes 1080 x 1920 when
    // upright. An unknown orientation counts as lying.
    const auto [shortSide, longSide] = std::minmax(width, height);
    const bool upright =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    Screen& screen = Use<Screen>();
    screen.SetResolution(upright ? shortSide : longSide, upright ? longSide : shortSide);
    screen.SetFullScreen(true);
    // Listeners hear of a new size at once if the screen already reports it, otherwise from a
    // later OnFrame.
    checkResolution();
}
