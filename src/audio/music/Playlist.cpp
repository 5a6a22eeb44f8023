/*
 * Finds a ride's playlist by its ID, or creates it on the first request, so that later callers
 * share one object.
 */
#include "audio/music/Playlist.h"

#include "audio/library/SoundClipManager.h"

std::shared_ptr<Playlist> PlaylistManager::GetPlaylist(const std::string& ID)
{
    for (const std::shared_ptr<Playlist>& playlist : playlists)
        if (playlist->ID == ID)
            return playlist;
    return playlists.emplace_back(
        std::make_shared<Playlist>(Playlist{.ID = ID, .SelectedSongs = SoundClipManager::Instance().AvailableSongs()}));
}
