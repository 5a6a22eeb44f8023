#pragma once

#include "engine/scene/Component.h"

/// Chooses the language as it wakes: the one remembered from last time, else the device's, else the default. The
/// texts and the current language are those of engine::Terms, so Loca and every label follow a switch made here.
///
/// The first one outlives the scenes; a later one destroys its own object.
class Localization : public engine::Component {
public:
    static void Describe(engine::Fields<Localization>& fields);

    /// Found or created on first use.
    static Localization& Instance();

    /// The text in the current language, else in the default language, else the fallback or the error text.
    std::string getString(std::string_view key) const { return getString(key, unknownKeyErrorString); }
    std::string getString(std::string_view key, const std::string& fallback) const;
    std::string s(std::string_view key) const { return getString(key); }
    std::string s(std::string_view key, const std::string& fallback) const { return getString(key, fallback); }

    /// By its English name. False, and nothing changes, when the game does not speak it.
    bool switchLanguage(const std::string& language);
    /// "none" while no language could be loaded.
    std::string getCurrentLoadedLanguage() const;

protected:
    void OnWake() override;

private:
    void chooseLanguage();
    std::string preferredLanguage() const;

    std::string defaultLanguage = "English";
    std::string directoryInResources = "localization";
    bool rememberCurrentLanguage = true;
    std::string unknownKeyErrorString = "ERR:unknown_string";
};
