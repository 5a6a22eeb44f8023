/*
 * Wraps pugixml, so that the options for reading and writing are set in one place and a failed
 * parse comes back as a Status.
 */
#include "engine/storage/Xml.h"

#include <sstream>

namespace engine {

Status ParseXml(pugi::xml_document& document, std::string_view bytes, std::string_view rootName)
{
    // parse_default unifies line ends and drops text made only of blanks. These flags undo both,
    // so the blanks between elements become text nodes that callers meet among the children.
    constexpr unsigned Options = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), Options);
    if (!parsed)
        return Fail("{} at byte {}", parsed.description(), parsed.offset);
    if (!rootName.empty() && document.document_element().name() != rootName)
        return Fail("the root element is not {}", rootName);
    return {};
}

std::string XmlText(const pugi::xml_document& document, bool attributesOnOwnLines)
{
    const unsigned indent = attributesOnOwnLines ? pugi::format_indent_attributes : pugi::format_indent;
    std::ostringstream text;
    document.save(text, "  ", indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

} // namespace engine
