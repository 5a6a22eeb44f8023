/*
 * Finds and reads files by relative name under two root folders, with made-up files in memory that
 * come before those on disk. Exists and Read ask the memory first and then Locate, which knows
 * only the disk. Defined names are compared exactly as written, while Locate normalises the name
 * it gets.
 */
#include "engine/content/ContentFiles.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace engine {

namespace fs = std::filesystem;

ContentFiles::ContentFiles()
{
    std::error_code error;
    // Starts from the program's own path, so the working directory does not matter.
    fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (!fs::exists(home / "content", error))
        home = home.parent_path() / "share/showman";
    folders = {home / "content", home / "baked"};
}

Result<fs::path> ContentFiles::Locate(std::string_view name) const
{
    // Normalising comes before the checks, so that only the first part needs a look:
    // "art/../a.png" becomes "a.png" and passes, while "art/../../a.png" becomes "../a.png" and is
    // refused.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return Fail("\"{}\" is not a name inside the content", name);
    std::error_code error;
    // The first match wins, so a file in content hides one of the same name in baked.
    for (const fs::path& folder : folders)
        if (fs::is_regular_file(folder / relative, error))
            return folder / relative;
    return Fail("the content has no file \"{}\"", name);
}

bool ContentFiles::Exists(std::string_view name) const
{
    return defined.contains(name) || Locate(name);
}

Result<std::string> ContentFiles::Read(std::string_view name) const
{
    if (const auto found = defined.find(name); found != defined.end())
        return found->second;
    const Result<fs::path> path = Locate(name);
    if (!path)
        return path.GetError();

    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    // On an error file_size gives the largest possible number, which must not become the size of
    // the string.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(*path, std::ios::binary);
    if (error || !file.read(bytes.data(), std::ssize(bytes)))
        return Fail("the content file \"{}\" cannot be read", name);
    return bytes;
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view suffix) const
{
    // The set sorts the names and merges one that occurs in several places.
    std::set<std::string> names;
    for (const auto& [name, bytes] : defined)
        if (fs::path(name).parent_path() == folder)
            names.insert(name);
    std::error_code error;
    for (const fs::path& root : folders)
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, error))
            if (entry.is_regular_file(error))
                names.insert(folder / entry.path().filename());
    std::erase_if(names, [suffix](const std::string& name) { return !name.ends_with(suffix); });
    return {names.begin(), names.end()};
}

void ContentFiles::Define(std::string name, std::string bytes)
{
    defined[std::move(name)] = std::move(bytes);
}

} // namespace engine
