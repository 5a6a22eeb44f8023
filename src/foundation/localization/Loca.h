#pragma once

#include <string>
#include <string_view>

namespace Loca {

/// The text of a term in the player's language. A term without one comes back as it is, after a "!" if `markBroken`.
std::string Get(std::string_view term, bool markBroken = false);

} // namespace Loca
