/*
 * Checks which web addresses are handed to the browser and how a locale becomes a language name. A
 * callback stands in for the browser and records what it is given.
 */
#include "engine/platform/Platform.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(PlatformTest, OnlyPlainHttpsAddressesReachTheBrowser)
{
    Platform platform;
    std::vector<std::string> opened;
    platform.SetBrowser([&](const std::string& address) {
        opened.push_back(address);
        return Status();
    });
    for (const char* address : {"", "https://", "http://example.org", "file:///etc/passwd", "https:///x", "--help",
                                "https://example.org/a b", "https://example.org/$(id)", "https://example.org/\n"})
        EXPECT_FALSE(platform.OpenWebPage(address)) << address;
    EXPECT_TRUE(platform.OpenWebPage("https://example.org/fair?ride=1&at=%20"));
    // Refused addresses may not appear here, and the accepted one must arrive unchanged.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/fair?ride=1&at=%20"));
}

TEST(PlatformTest, ALocaleGivesItsLanguagesEnglishName)
{
    // Region and encoding are ignored, the first entry of a list counts, C means English, and a
    // three-letter code is unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "German"}, {"it:en", "Italian"}, {"C.UTF-8", "English"}, {"deu", "Unknown"}};
    for (const auto& [locale, name] : cases) {
        Platform platform;
        platform.SetLocale(locale);
        EXPECT_EQ(platform.SystemLanguage(), name) << locale;
    }
}

} // namespace
} // namespace engine
