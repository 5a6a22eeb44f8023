#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class OperatingSystem { Linux, Windows, Mac, Android, Ios, Console };

/// The device around the game: `Use<Platform>()`. Until the application says otherwise, as in a test's scene, it
/// speaks English and has no browser.
class Platform {
public:
    using Browser = std::function<Status(const std::string& address)>;

    /// The application's, like "0.1.0".
    static std::string_view Version();

    OperatingSystem GetSystem() const { return system; }
    /// A phone or a tablet.
    bool IsMobile() const { return system == OperatingSystem::Android || system == OperatingSystem::Ios; }

    /// The English name of the user's language, like "German"; "Unknown" for a rare one.
    const std::string& SystemLanguage() const { return language; }

    /// Shows a web page in the user's browser. Anything but a plain https address is refused.
    Status OpenWebPage(const std::string& address) const;

    /// The system wants the game to let go of what it can.
    Event<> OnLowMemory;

    /// For the application, and for tests in its place. A locale looks like "de_AT.UTF-8".
    void SetLocale(std::string_view locale);
    void SetBrowser(Browser value) { browser = std::move(value); }
    void SetSystem(OperatingSystem value) { system = value; }

private:
    OperatingSystem system = OperatingSystem::Linux;
    std::string language = "English";
    Browser browser;
};

/// The locale in which the user wants to be spoken to.
std::string UserLocale();

/// Hands the address to the desktop as one argument: no shell reads it.
Status OpenInSystemBrowser(const std::string& address);

} // namespace engine
