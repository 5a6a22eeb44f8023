#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct MarkedCharacter {
    char32_t character = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
    /// Where the character begins in the source text, in bytes.
    std::size_t offset = 0;
};

/// Replaces `characters` by those of `text`. With `markup`, `<color=#RRGGBB>` or `<color=#RRGGBBAA>` colours what
/// follows up to its `</color>`. Tags nest, and whatever is not such a tag is ordinary text.
void ReadCharacters(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters);

} // namespace engine
