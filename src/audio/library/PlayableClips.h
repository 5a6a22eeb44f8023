#pragma once

#include "engine/audio/AudioSource.h"

/// A song or a jingle of a library.
class IPlayableClip {
public:
    virtual ~IPlayableClip() = default;

    /// Null until it is loaded.
    virtual std::shared_ptr<const engine::AudioClip> Clip() const = 0;
    /// For the operator to read.
    virtual std::string Name() const = 0;
    /// Whether it can be heard on the source that it was played on last.
    virtual bool IsLoaded() const = 0;
    /// In seconds; 0 while there is no clip.
    float Length() const { return Clip() ? Clip()->Length() : 0; }
    virtual void Play(engine::AudioSource& sourceToPlayOn) = 0;
};

using PlayableClips = std::vector<std::shared_ptr<IPlayableClip>>;

/// One that comes with the game.
class InbuiltPlayableClip : public IPlayableClip {
public:
    static void Describe(engine::Fields<InbuiltPlayableClip>& fields);

    std::shared_ptr<const engine::AudioClip> Clip() const override { return myClip; }
    std::string Name() const override { return myClip ? std::string(myClip->Name()) : ""; }
    bool IsLoaded() const override { return true; }
    void Play(engine::AudioSource& sourceToPlayOn) override;

private:
    std::shared_ptr<const engine::AudioClip> myClip;
};

/// An Ogg Vorbis file of the player's, which is opened anew for each play. Hold it by `std::shared_ptr`.
class StreamingPlayableClip : public IPlayableClip, public std::enable_shared_from_this<StreamingPlayableClip> {
public:
    explicit StreamingPlayableClip(std::string path) : sourcePath(std::move(path)) {}

    const std::string& SourcePath() const { return sourcePath; }

    std::shared_ptr<const engine::AudioClip> Clip() const override;
    /// The file's name, up to its last ".ogg".
    std::string Name() const override;
    bool IsLoaded() const override { return isLoaded; }
    void Play(engine::AudioSource& sourceToPlayOn) override;

private:
    std::string sourcePath;
    engine::Ref<engine::AudioSource> lastAudioSource;
    bool isLoaded = false;
};

class ClipList : public engine::Asset {
public:
    static void Describe(engine::Fields<ClipList>& fields);

    const std::vector<InbuiltPlayableClip>& ClipsList() const { return clipsList; }

private:
    std::vector<InbuiltPlayableClip> clipsList;
};
