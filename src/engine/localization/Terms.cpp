/*
 * Reads a language's texts from the XML files in its folder and looks them up by term. SetSource
 * and SetLanguage both go through TableOf, which parses a folder on first use and keeps the result
 * in `tables`; `current` and `fallback` point into that map. A switch ends in select, which raises
 * LanguageChanged.
 */
#include "engine/localization/Terms.h"

#include "engine/content/Config.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {

struct LocalizationConfig {
    static void Describe(Fields<LocalizationConfig>& fields)
    {
        fields.Required("languages", &LocalizationConfig::languages);
    }

    std::vector<std::string> languages;
};

/// The texts in and below a node, joined.
std::string innerText(pugi::xml_node node)
{
    // An element has no value of its own in pugixml, as its text sits in child nodes. Joined in
    // document order, `a<b>c</b>d` gives "acd".
    std::string text = node.value();
    for (const pugi::xml_node child : node.children())
        text += innerText(child);
    return text;
}

void addEntries(pugi::xml_node parent, const std::string& fileName, Terms::Table& table)
{
    for (const pugi::xml_node node : parent.children()) {
        if (node.name() == std::string_view("string")) {
            const std::string term = node.attribute("name").value();
            // A missing attribute reads as an empty name too. For a repeated term try_emplace
            // leaves the entry alone, so the first text stays.
            if (term.empty())
                Log::Error("{}: a string has no name", fileName);
            else if (!table.try_emplace(term, innerText(node)).second)
                Log::Error("{}: the term \"{}\" already has a text", fileName, term);
        }
        // Goes below every node, whatever its name, so entries may stand at any depth.
        addEntries(node, fileName, table);
    }
}

Status addFile(const std::string& fileName, Terms::Table& table)
{
    const Result<std::string> bytes = Use<ContentFiles>().Read(fileName);
    if (!bytes)
        return bytes.GetError();
    pugi::xml_document document;
    Status parsed = ParseXml(document, *bytes);
    if (parsed)
        addEntries(document, fileName, table);
    return parsed;
}

} // namespace

Terms::Terms() : languages(Use<Config>().Section<LocalizationConfig>("localization").languages)
{
    SetSource("localization", "English");
}

bool Terms::SetLanguage(const std::string& name)
{
    const Table* table = TableOf(name);
    if (table && table != current)
        select(name, table);
    return table != nullptr;
}

const std::string* Terms::Find(std::string_view term) const
{
    // Both are null when the default language has no files. An entry with an empty text counts as
    // found, and hides the fallback's text.
    for (const Table* table : {current, fallback}) {
        if (!table)
            continue;
        if (const auto entry = table->find(term); entry != table->end())
            return &entry->second;
    }
    return nullptr;
}

std::string_view Terms::Translate(std::string_view term) const
{
    const std::string* text = Find(term);
    return text ? *text : std::string_view();
}

std::string Terms::TextOf(std::string_view term, bool markMissing) const
{
    const std::string_view text = Translate(term);
    // An empty text is treated like a missing one: "enter_ride" then shows as itself, or as
    // "!enter_ride" when marked.
    if (!text.empty())
        return std::string(text);
    return (markMissing ? "!" : "") + std::string(term);
}

const Terms::Table* Terms::TableOf(const std::string& name)
{
    // The name may come from the player's preferences, and must not lead to another folder.
    if (name.empty() || name.find_first_of("./") != std::string::npos)
        return nullptr;

    // The key holds the folder as well, so a language of the same name from another source gets
    // its own table.
    const std::string languageFolder = folder + "/" + name;
    if (const auto known = tables.find(languageFolder); known != tables.end())
        return &known->second;
    const std::vector<std::string> fileNames = Use<ContentFiles>().List(languageFolder, ".xml");
    if (fileNames.empty())
        return nullptr;

    // The entry is made only once files are known to exist, so an unknown name leaves nothing
    // behind. A std::map never moves its elements, which keeps the pointers to earlier tables
    // valid.
    Table& table = tables[languageFolder];
    for (const std::string& fileName : fileNames) {
        if (const Status added = addFile(fileName, table); !added)
            Log::Error("{}: {}", fileName, added.Message());
    }
    return &table;
}

void Terms::SetSource(const std::string& newFolder, const std::string& defaultLanguage)
{
    // Must come before TableOf, which builds its path from `folder`.
    folder = newFolder;
    fallback = TableOf(defaultLanguage);
    select(fallback ? defaultLanguage : "", fallback);
}

void Terms::select(const std::string& name, const Table* table)
{
    language = name;
    current = table;
    // Raised last, so that listeners already find the new language and its table.
    LanguageChanged.Raise();
}

} // namespace engine
