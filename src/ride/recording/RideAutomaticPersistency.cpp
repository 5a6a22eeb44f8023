/*
 * Turns program names into paths within one folder and leaves the file format to WriteProgramFile
 * and ReadProgramFile. Saving, loading and deleting each pass the name through PathForUserProgram
 * before they touch a file. Saving and listing also require the folder to exist.
 */
#include "ride/recording/RideAutomaticPersistency.h"

#include "engine/core/Services.h"
#include "engine/storage/FileSystem.h"
#include "ride/recording/ProgramFile.h"

namespace VLM::Simulations::KLT::Control::Automatic::RideAutomaticPersistency {
namespace {

engine::FileSystem& files()
{
    return engine::Use<engine::FileSystem>();
}

engine::Status requireFolder()
{
    if (!files().FolderExists(UserProgramFolder()))
        return engine::Fail("the folder {} does not exist", UserProgramFolder());
    return {};
}

} // namespace

std::string UserProgramFolder()
{
    return files().Folders().data + "/savegame/recordedPrograms";
}

engine::Result<std::string> PathForUserProgram(std::string_view name)
{
    using namespace std::string_view_literals;
    // Both kinds of slash are refused on every platform. The sv suffix keeps the null character in
    // the set, where a plain string literal would end before it. So "a/b" and ".." fail, while
    // "a..b" passes.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\0"sv) != name.npos)
        return engine::Fail("\"{}\" cannot be the name of a program", name);
    return fmt::format("{}/{}", UserProgramFolder(), name);
}

engine::Status PersistUserProgram(const ICommandTimeline& program, std::string_view name)
{
    const auto path = PathForUserProgram(name);
    if (!path)
        return path.GetError();
    const engine::Status folder = requireFolder();
    // A failed folder check is itself the result, and nothing is written.
    return folder ? WriteProgramFile(*path, program) : folder;
}

engine::Result<std::shared_ptr<RideAutomaticProgram>> LoadUserProgram(std::string_view name)
{
    const auto path = PathForUserProgram(name);
    if (!path)
        return path.GetError();
    return ReadProgramFile(*path);
}

engine::Status DeleteUserProgram(std::string_view name)
{
    const auto path = PathForUserProgram(name);
    if (!path)
        return path.GetError();
    // Checked here so that a missing program is reported as an error whatever Delete makes of one.
    if (!files().FileExists(*path))
        return engine::Fail("the file {} does not exist", *path);
    return files().Delete(*path);
}

engine::Result<std::vector<std::string>> AvailableUserPrograms()
{
    if (const engine::Status folder = requireFolder(); !folder)
        return folder.GetError();
    return files().ListFiles(UserProgramFolder());
}

} // namespace VLM::Simulations::KLT::Control::Automatic::RideAutomaticPersistency
