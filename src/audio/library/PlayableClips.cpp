/*
 * Gives built-in and streamed clips one way to be played. A built-in clip goes onto the source and
 * starts at once, while a streamed one hands its path to StreamedSoundClipLoader and counts as
 * loaded when the callback arrives.
 */
#include "audio/library/PlayableClips.h"

#include "audio/library/StreamedSoundClipLoader.h"

using namespace engine;

void InbuiltPlayableClip::Describe(Fields<InbuiltPlayableClip>& fields)
{
    fields.Optional("myClip", &InbuiltPlayableClip::myClip);
}

void InbuiltPlayableClip::Play(AudioSource& sourceToPlayOn)
{
    sourceToPlayOn.SetClip(myClip);
    sourceToPlayOn.Play();
}

std::shared_ptr<const AudioClip> StreamingPlayableClip::Clip() const
{
    return isLoaded && lastAudioSource ? lastAudioSource->Clip() : nullptr;
}

std::string StreamingPlayableClip::Name() const
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string file = sourcePath.substr(sourcePath.rfind('/') + 1);
    return file.substr(0, file.rfind(".ogg"));
}

void StreamingPlayableClip::Play(AudioSource& sourceToPlayOn)
{
    isLoaded = false;
    lastAudioSource = &sourceToPlayOn;
    // The callback owns a share of this clip, so the clip lives until the request is done with.
    StreamedSoundClipLoader::Instance().StreamSong(sourcePath, sourceToPlayOn,
                                                   [self = shared_from_this()] { self->isLoaded = true; });
}

void ClipList::Describe(Fields<ClipList>& fields)
{
    fields.Required("clipsList", &ClipList::clipsList);
}
