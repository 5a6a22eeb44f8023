/*
 * Makes a uniquely named folder under the system's temporary path and removes it at the end.
 */
#include "support/TemporaryFolder.h"

#include "engine/core/Assert.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder()
{
    // The name must be writable, as mkdtemp replaces the X's in place.
    std::string name = std::filesystem::temp_directory_path() / "showman-test-XXXXXX";
    engine::Assert(mkdtemp(name.data()) != nullptr, "cannot make a temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code the removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
