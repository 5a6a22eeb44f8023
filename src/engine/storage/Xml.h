#pragma once

#include "engine/core/Result.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine {

/// Reads a document in any encoding that a byte-order mark announces, else UTF-8. Texts keep their blanks and line
/// ends. With a `rootName`, a document with another root element is refused.
Status ParseXml(pugi::xml_document& document, std::string_view bytes, std::string_view rootName = {});

/// UTF-8 without a byte-order mark or a declaration: one element a line, indented by two spaces.
std::string XmlText(const pugi::xml_document& document, bool attributesOnOwnLines = false);

} // namespace engine
