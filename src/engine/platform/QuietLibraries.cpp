/*
 * Points the process's standard error at /dev/null, and back at a saved duplicate on destruction.
 */
#include "engine/platform/QuietLibraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietLibraries::QuietLibraries() : savedStream(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
{
    // Without a duplicate there is no way back, so the stream stays as it is.
    if (savedStream < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietLibraries::~QuietLibraries()
{
    if (savedStream < 0)
        return;
    dup2(savedStream, STDERR_FILENO);
    close(savedStream);
}

} // namespace engine
