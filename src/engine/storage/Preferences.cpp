/*
 * Holds the preferences in a sorted map of typed values and stores them as XML, one element per
 * key, named after the kind of value. The constructor loads the file if there may be one, getters
 * and setters touch only the map, and Save writes the whole map when `changed` is set. The
 * destructor saves too, so the file system, held by reference, must outlive this object.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/NumberText.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {

constexpr const char* RootName = "preferences";

Status readDocument(FileSystem& files, const std::string& path, pugi::xml_document& document)
{
    const Result<std::string> bytes = files.Read(path);
    if (!bytes)
        return bytes.GetError();
    return ParseXml(document, *bytes, RootName);
}

} // namespace

Preferences::Preferences() : Preferences(Use<FileSystem>()) {}

Preferences::Preferences(FileSystem& files) : files(files), path(files.Folders().config + "/preferences.xml")
{
    if (files.FileExists(path))
        load();
}

Preferences::~Preferences()
{
    Save();
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const
{
    const auto entry = values.find(key);
    // The stored kind must match exactly, without conversion: GetFloat on a key that holds the int
    // 3 returns the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const
{
    return get(key, std::move(fallback));
}

void Preferences::DeleteKey(std::string_view key)
{
    // `|=` keeps an earlier change that still waits to be saved, even when this key was absent.
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::Save()
{
    if (!changed)
        return;

    pugi::xml_document document;
    pugi::xml_node root = document.append_child(RootName);
    for (const auto& [key, value] : values) {
        const auto append = [&root, name = key.c_str()](const char* kind, const std::string& text) {
            pugi::xml_node element = root.append_child(kind);
            element.append_attribute("name") = name;
            element.text() = text.c_str();
        };
        if (const int* whole = std::get_if<int>(&value))
            append("int", std::to_string(*whole));
        else if (const float* real = std::get_if<float>(&value))
            append("float", NumberText(*real));
        else
            append("string", std::get<std::string>(value));
    }

    if (const Status written = files.Write(path, XmlText(document)))
        changed = false;
    else
        Log::Error("The preferences were not saved: {}", written.Message());
}

void Preferences::set(std::string_view key, Value value)
{
    const auto [entry, added] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so SetInt(key, 0) on a new key would compare as equal;
    // `added` makes it count as a change.
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::load()
{
    pugi::xml_document document;
    Status read = readDocument(files, path, document);
    if (!read) // The fault may be a passing one.
        read = readDocument(files, path, document);
    if (!read) {
        const Status moved = files.Move(path, path + ".damaged");
        Log::Warning("{} is damaged ({}), so the defaults are used; {}", path, read.Message(),
                     moved ? "it was set aside" : moved.Message());
        return;
    }

    // Filling `values` directly, not through set, leaves `changed` false, so a session that
    // changes nothing writes nothing. emplace keeps the first of two elements with the same name.
    // Blanks between elements arrive as text nodes with an empty name and match no kind.
    for (const pugi::xml_node element : document.document_element().children()) {
        const std::string_view kind = element.name();
        const std::string key = element.attribute("name").value();
        const std::string text = element.text().get();
        // An element whose text does not parse as its kind, such as an int of "1.5", is skipped,
        // and its key then gives the fallback.
        if (kind == "string")
            values.emplace(key, text);
        else if (const auto whole = ParseNumber<int>(text); whole && kind == "int")
            values.emplace(key, *whole);
        else if (const auto real = ParseNumber<float>(text); real && kind == "float")
            values.emplace(key, *real);
    }
}

} // namespace engine
