/*
 * Reports to stderr before aborting, because abort runs no destructors or exit handlers.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void Panic(const char* message, std::source_location where)
{
    std::fprintf(stderr, "%s:%u: %s (in %s)\n", where.file_name(), where.line(), message, where.function_name());
    std::abort();
}

} // namespace engine
