#pragma once

#include <string_view>

namespace engine {

/// The Lua code that sets up a Script's globals and then runs its file.
extern const std::string_view Prelude;

} // namespace engine
