/*
 * Picks the language, sets it in the shared Terms and keeps one component as the instance.
 * Instance and OnWake both lead to chooseLanguage, which registers the component; whichever comes
 * first makes the choice, and the other finds it made. The choice passes from run to run through
 * Preferences.
 */
#include "foundation/localization/Localization.h"

#include "engine/localization/Terms.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Search.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace {

constexpr const char* LanguageKey = "xmlocalization_language";
constexpr const char* LanguageResetKey = "ItalianSpanishLanguageUpdateFix";
constexpr const char* NoLanguage = "none";

struct LocalizationState {
    Ref<Localization> instance;
};

} // namespace

void Localization::Describe(Fields<Localization>& fields)
{
    fields.Optional("defaultLanguage", &Localization::defaultLanguage);
    fields.Optional("directoryInResources", &Localization::directoryInResources);
    fields.Optional("rememberCurrentLanguage", &Localization::rememberCurrentLanguage);
    fields.Optional("unknownKeyErrorString", &Localization::unknownKeyErrorString);
    fields.Operation("switchLanguage", &Localization::switchLanguage);
}

Localization& Localization::Instance()
{
    if (Localization* instance = Use<LocalizationState>().instance)
        return *instance;
    // One in the scene that has yet to wake must have its language before it answers.
    Localization* placed = FindLoaded<Localization>();
    if (!placed)
        return CreateObject("XMLOCALIZATION").Add<Localization>();
    placed->chooseLanguage();
    return *placed;
}

std::string Localization::getString(std::string_view key, const std::string& fallback) const
{
    // The fallback stands in only for a key that is not found; a text that is found but empty is
    // returned as it is.
    const std::string* text = Use<Terms>().Find(key);
    return text ? *text : fallback;
}

bool Localization::switchLanguage(const std::string& language)
{
    if (!Use<Terms>().SetLanguage(language))
        return false;
    // Reached only after a successful switch, so a refused language is not remembered.
    if (rememberCurrentLanguage)
        Use<Preferences>().SetString(LanguageKey, language);
    return true;
}

std::string Localization::getCurrentLoadedLanguage() const
{
    const std::string& language = Use<Terms>().Language();
    return language.empty() ? NoLanguage : language;
}

void Localization::OnWake()
{
    // A reference, so that the comparison below sees the instance that chooseLanguage may just
    // have set.
    const Ref<Localization>& instance = Use<LocalizationState>().instance;
    if (!instance)
        chooseLanguage();
    if (instance == this)
        KeepAcrossScenes(*this);
    else
        Destroy(GetObject());
}

void Localization::chooseLanguage()
{
    Use<LocalizationState>().instance = this;
    Use<Terms>().SetSource(directoryInResources, defaultLanguage);
    // The default is remembered too when it steps in, and then wins over the device's language at
    // the next start.
    if (!switchLanguage(preferredLanguage()))
        switchLanguage(defaultLanguage);
}

std::string Localization::preferredLanguage() const
{
    Preferences& preferences = Use<Preferences>();
    const std::string& device = Use<Platform>().SystemLanguage();

    // Such a device may remember the default from a time when its own language was not on offer.
    if ((device == "Italian" || device == "Spanish") && preferences.GetInt(LanguageResetKey) == 0) {
        // Forgetting the entry lets the device's language win below. The flag keeps this from
        // happening again, so that a later choice by the player lasts.
        preferences.DeleteKey(LanguageKey);
        preferences.SetInt(LanguageResetKey, 1);
    }
    const std::string remembered =
        rememberCurrentLanguage ? preferences.GetString(LanguageKey, NoLanguage) : NoLanguage;
    // Remembering switched off and nothing remembered both arrive here as "none".
    return remembered == NoLanguage ? device : remembered;
}
