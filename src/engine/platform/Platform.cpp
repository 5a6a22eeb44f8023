/*
 * Turns a locale into the English name of a language, and checks a web address before handing it
 * to the browser callback. `UserLocale` and `OpenInSystemBrowser` stand apart from the class:
 * their forms fit `SetLocale` and `SetBrowser`.
 */
#include "engine/platform/Platform.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>

namespace engine {
namespace {

struct Language {
    std::string_view code;
    std::string_view name;
};

// Codes are matched exactly, case included. The first two are locales that name no language.
constexpr Language Languages[] = {
    {"C", "English"},    {"POSIX", "English"}, {"cs", "Czech"},      {"da", "Danish"},   {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"},  {"fr", "French"},
    {"hu", "Hungarian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"},
    {"nl", "Dutch"},     {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},
    {"sv", "Swedish"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"zh", "Chinese"},
};

bool IsPlainHttpsAddress(std::string_view address)
{
    constexpr std::string_view Scheme = "https://";
    constexpr std::string_view Punctuation = "-._~:/?#[]@!&()*+,;=%";
    // Where char is signed, bytes beyond ASCII are negative, and isalnum is undefined for those.
    const auto isAlphanumeric = [](char c) { return c > 0 && std::isalnum(c); };
    const auto isAllowed = [&](char c) { return isAlphanumeric(c) || Punctuation.find(c) != std::string_view::npos; };
    return address.starts_with(Scheme) && address.size() > Scheme.size() && isAlphanumeric(address[Scheme.size()]) &&
           std::ranges::all_of(address, isAllowed);
}

} // namespace

std::string_view Platform::Version()
{
    return SHOWMAN_VERSION;
}

Status Platform::OpenWebPage(const std::string& address) const
{
    if (!IsPlainHttpsAddress(address))
        return Fail("\"{}\" is not a plain https address", address);
    // Calling an empty std::function would throw.
    if (!browser)
        return Fail("there is no browser to show {}", address);
    return browser(address);
}

void Platform::SetLocale(std::string_view locale)
{
    // "de_AT.UTF-8" gives "de", and so does the list "de:en". With no separator, substr takes the
    // whole string.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    const auto found = std::ranges::find(Languages, code, &Language::code);
    language = found == std::end(Languages) ? "Unknown" : found->name;
}

std::string UserLocale()
{
    // The first variable that is set and not empty wins; the fallback "C" counts as English in
    // `SetLocale`.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

Status OpenInSystemBrowser(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        return Fail("cannot open {}: {}", address, SDL_GetError());
    return {};
}

} // namespace engine
