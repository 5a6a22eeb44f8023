#pragma once

#include <source_location>

namespace engine {

/// Prints the message with its place in the code, and aborts.
[[noreturn]] void Panic(const char* message, std::source_location where = std::source_location::current());

/// For our own mistakes, in every build. Bad input is reported through a Result instead.
inline void Assert(bool condition, const char* message, std::source_location where = std::source_location::current())
{
    if (!condition) [[unlikely]]
        Panic(message, where);
}

} // namespace engine
