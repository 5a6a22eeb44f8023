#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>

namespace VLM::Pelmo {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Skips blanks, and refuses everything else that is not in the form of ToBase64.
engine::Result<std::string> FromBase64(std::string_view text);

/// Between UTF-8 and 16-bit code units. A surrogate without its partner travels as three bytes, so that any sequence
/// of units survives the round trip. A byte that is not UTF-8 becomes the replacement character.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

} // namespace VLM::Pelmo
