#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's texts by term, in the current language: `Use<Terms>().Translate("enter_ride")`.
///
/// A language is a folder of XML files, such as content/localization/German/, with one file for each area of the game.
/// Every `<string name="term">text</string>` in them is an entry. A faulty file or a repeated term is logged.
class Terms {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Starts in English.
    Terms();

    /// The languages that the player may choose from, as `localization.languages` in the configuration lists them.
    const std::vector<std::string>& Languages() const { return languages; }
    const std::string& Language() const { return language; }
    /// False, and nothing changes, when there are no files for that language.
    bool SetLanguage(const std::string& name);

    /// The text in the current language, else in the default one, else null. It lasts as long as the world.
    const std::string* Find(std::string_view term) const;
    /// Like Find, and empty when there is no text.
    std::string_view Translate(std::string_view term) const;
    /// What shows for a term: its text, or the term itself where it has none, after a "!" if `markMissing`, so that
    /// a missing text stands out.
    std::string TextOf(std::string_view term, bool markMissing) const;

    /// All terms of one language, read on first use; null when there are no files for it.
    const Table* TableOf(const std::string& name);
    /// Takes the languages from another folder of the content, or falls back on another, and starts in that one.
    void SetSource(const std::string& newFolder, const std::string& defaultLanguage);

    /// Raised when terms may have other texts than before.
    Event<> LanguageChanged;

private:
    void select(const std::string& name, const Table* table);

    std::string folder;
    std::vector<std::string> languages;
    std::string language;
    /// By the language's folder.
    std::map<std::string, Table> tables;
    const Table* current = nullptr;
    const Table* fallback = nullptr;
};

} // namespace engine
