/*
 * Builds the libraries of songs and jingles from Ogg files in the player's documents and from
 * ClipList assets. LoadClips takes the folder before the resource, and both steps append to one
 * vector, so the order of loading decides the position of each clip. A file that cannot be opened
 * is logged and takes up no position.
 */
#include "audio/library/SoundClipManager.h"

#include "engine/scene/Assets.h"
#include "engine/storage/FileSystem.h"

using namespace engine;

namespace {

/// Of the paths, those whose last part has ".ogg" in it.
std::vector<std::string> NamedLikeSongs(Result<std::vector<std::string>> paths)
{
    if (!paths) {
        Log::Warning("{}", paths.Message());
        return {};
    }
    // The search starts at the last slash, so a folder's name does not count: "a.ogg/notes.txt" is
    // dropped, while "a/b.ogg.bak" stays.
    std::erase_if(*paths, [](const std::string& path) { return path.find(".ogg", path.rfind('/')) == path.npos; });
    return std::move(*paths);
}

} // namespace

const PlayableClips& ClipLoader::LoadClips(const std::string& resource, const std::string& folder)
{
    if (!folder.empty())
        LoadStreamingClips(folder);
    if (!resource.empty())
        LoadInbuildClips(resource);
    return clips;
}

const PlayableClips& ClipLoader::LoadInbuildClips(const std::string& resource)
{
    if (const auto list = LoadAsset<ClipList>(resource))
        for (const InbuiltPlayableClip& clip : list->ClipsList())
            clips.push_back(std::make_shared<InbuiltPlayableClip>(clip));
    return clips;
}

const PlayableClips& ClipLoader::LoadStreamingClips(const std::string& folder)
{
    FileSystem& files = Use<FileSystem>();
    const std::string path = filePath() + folder;
    if (!files.FolderExists(path)) {
        if (const Status created = files.CreateFolder(path); !created)
            Log::Warning("{}", created.Message());
        // Whether or not the folder could be created, there is nothing in it to list yet.
        return clips;
    }

    for (const std::string& subFolder : NamedLikeSongs(files.ListFolders(path)))
        Log::Warning("cannot play {}: it is a folder", subFolder);
    for (const std::string& file : NamedLikeSongs(files.ListFiles(path))) {
        // The file is opened only to learn whether it can be. The trial clip is dropped, and the
        // library keeps just the path.
        if (const auto trial = AudioClip::FromFile(file))
            clips.push_back(std::make_shared<StreamingPlayableClip>(file));
        else
            Log::Warning("{}", trial.Message());
    }
    return clips;
}

std::string ClipLoader::filePath()
{
    // The slash at the end is needed, as LoadStreamingClips appends the folder's name directly.
    return Use<FileSystem>().Folders().documents + "/MZ8/";
}

void SoundClipManager::OnWake()
{
    // A further one is about to remove itself.
    if (const SoundClipManager* first = Existing(); first && first != this)
        return;
    Songs.LoadClips("SongList", "Music");
    Jingles.LoadClips("JingleList", "");
}
