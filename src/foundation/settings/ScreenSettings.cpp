/*
 * Lists the display modes by name and applies full screen and render size to the Screen service.
 */
#include "foundation/settings/ScreenSettings.h"

#include "engine/core/Lists.h"
#include "engine/core/Services.h"
#include "engine/platform/Screen.h"

#include <fmt/core.h>

#include <array>

using namespace engine;

std::vector<std::string> ResolutionSetting::AvailableLevels() const
{
    std::vector<std::string> names;
    // Names follow the order of Resolutions(), so a level is also the index of its mode. An
    // example is "1920x1080 (60)".
    for (const Resolution& mode : Use<Screen>().Resolutions())
        names.push_back(fmt::format("{}x{} ({})", mode.width, mode.height, mode.refreshRate));
    return names;
}

void FullscreenSetting::Apply()
{
    Use<Screen>().SetFullScreen(Value);
}

void ResolutionSettingMobile::Apply()
{
    // The lowest level is a little finer than its name says.
    constexpr std::array Percentages{45, 50, 75, 100};
    // Clamps where other settings skip: a stored level 7 becomes 3, 100 percent.
    const int percent = Percentages[std::clamp(SelectedLevel, 0, Count(Percentages) - 1)];
    Screen& screen = Use<Screen>();
    const Resolution display = screen.DisplayResolution();
    // Multiplies before dividing, as 75 / 100 alone is 0 in integers; 1920 * 75 / 100 gives 1440.
    screen.SetResolution(display.width * percent / 100, display.height * percent / 100);
}
