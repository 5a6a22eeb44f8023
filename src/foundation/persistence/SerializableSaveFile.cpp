/*
 * Converts the entry list to XML and back, as a root with an "Entries" element that holds one
 * "Entry" per pair, each with a "Key" and a "Value". Both directions keep the order of the list.
 */
#include "foundation/persistence/SerializableSaveFile.h"

#include "engine/storage/Xml.h"

namespace VLM::Pelmo {

constexpr const char* RootName = "SerializableSaveFile";

engine::Result<SerializableSaveFile> SerializableSaveFile::FromXml(std::string_view bytes)
{
    pugi::xml_document document;
    if (const engine::Status parsed = engine::ParseXml(document, bytes, RootName); !parsed)
        return parsed.GetError();

    SerializableSaveFile content;
    // In pugixml an absent node acts as an empty one. A document without "Entries" therefore gives
    // an empty list, and an "Entry" without "Value" gives an empty value, neither of them an
    // error.
    for (const pugi::xml_node entry : document.document_element().child("Entries").children("Entry"))
        content.Entries.push_back({entry.child_value("Key"), entry.child_value("Value")});
    return content;
}

std::string SerializableSaveFile::ToXml() const
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child(RootName).append_child("Entries");
    for (const Entry& entry : Entries) {
        pugi::xml_node element = list.append_child("Entry");
        element.append_child("Key").text() = entry.Key.c_str();
        element.append_child("Value").text() = entry.Value.c_str();
    }
    return engine::XmlText(document);
}

void SerializableSaveFile::DeleteKey(const std::string& key)
{
    std::erase_if(Entries, [&](const Entry& entry) { return entry.Key == key; });
}

} // namespace VLM::Pelmo
