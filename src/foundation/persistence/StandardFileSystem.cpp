/*
 * Holds the file operations that need more than a plain inline call, chiefly a copy made by
 * reading and writing.
 */
#include "foundation/persistence/StandardFileSystem.h"

namespace VLM::Pelmo {

engine::Status StandardFileSystem::CopyFile(const std::string& from, const std::string& to, bool overwrite)
{
    if (!overwrite && files.FileExists(to))
        return engine::Fail("cannot copy {}: {} exists", from, to);
    // The source is read whole before the target is touched, so a failed read leaves the target as
    // it was.
    const engine::Result<std::string> content = files.Read(from);
    if (!content)
        return content.GetError();
    return files.Write(to, *content);
}

std::string StandardFileSystem::PersistentPath(const std::optional<std::string>& baseFolder,
                                               const std::string& fileName)
{
    // The name may contain folders: "savegame/pelmo.sfx" without a base ends up in "savegame"
    // under the data folder.
    return baseFolder.value_or(files.Folders().data) + "/" + fileName;
}

engine::Status StandardFileSystem::WriteTextToFile(const std::string& path, std::string_view text)
{
    return files.Write(path, text);
}

} // namespace VLM::Pelmo
