#pragma once

#include "audio/library/PlayableClips.h"
#include "foundation/core/SingletonComponent.h"

/// Builds a library. Each load appends to it, and returns all of it; what fails is logged and left out.
class ISoundClipLoader {
public:
    virtual ~ISoundClipLoader() = default;

    /// The folder's files, and then the resource's clips. Either name may be empty.
    virtual const PlayableClips& LoadClips(const std::string& resource, const std::string& folder) = 0;
    /// `resource` names a ClipList.
    virtual const PlayableClips& LoadInbuildClips(const std::string& resource) = 0;
    /// The files "*.ogg*" of a folder below "MZ8" in the player's documents, by name. A missing folder is created.
    virtual const PlayableClips& LoadStreamingClips(const std::string& folder) = 0;
    virtual const PlayableClips& Clips() const = 0;
};

class ClipLoader : public ISoundClipLoader {
public:
    const PlayableClips& LoadClips(const std::string& resource, const std::string& folder) override;
    const PlayableClips& LoadInbuildClips(const std::string& resource) override;
    const PlayableClips& LoadStreamingClips(const std::string& folder) override;
    const PlayableClips& Clips() const override { return clips; }

private:
    static std::string filePath();

    PlayableClips clips;
};

/// Holds the songs and the jingles, from its first use until the game ends.
class SoundClipManager : public SingletonComponent<SoundClipManager> {
public:
    /// The player's own, and then ours.
    const PlayableClips& AvailableSongs() const { return Songs.Clips(); }
    const PlayableClips& AvailableJingles() const { return Jingles.Clips(); }

protected:
    void OnWake() override;

private:
    ClipLoader Songs;
    ClipLoader Jingles;
};
