/*
 * Opens sound files for audio sources after a short delay, with one routine for each source.
 * StreamSong stops the routine that is already stored for the source and puts a new one in its
 * place, so the latest request wins.
 */
#include "audio/library/StreamedSoundClipLoader.h"

using namespace engine;

namespace {

Routine Stream(std::string path, Ref<AudioSource> source, std::function<void()> onPlaying)
{
    // Of many requests in one frame, as when a whole playlist is deselected, only the last gets to the disk.
    co_await Seconds(0.1f);
    // The source may have gone during the wait.
    if (!source)
        co_return;
    const Result<std::shared_ptr<AudioClip>> clip = AudioClip::FromFile(path);
    if (!clip) {
        Log::Warning("{}", clip.Message());
        source->SetClip(nullptr);
        co_return;
    }
    source->SetClip(*clip);
    source->Play();
    onPlaying();
}

} // namespace

void StreamedSoundClipLoader::StreamSong(std::string path, AudioSource& sourceToPlayOn, std::function<void()> onPlaying)
{
    // A first request creates an empty handle here. The reference points into the map, so the
    // assignment below updates the stored entry.
    RoutineHandle& running = runningCoroutines[sourceToPlayOn.InstanceId()];
    running.Stop();
    running = StartRoutine(Stream(std::move(path), sourceToPlayOn, std::move(onPlaying)));
}

bool StreamedSoundClipLoader::IsLoadingFor(const AudioSource& source) const
{
    const auto found = runningCoroutines.find(source.InstanceId());
    return found != runningCoroutines.end() && found->second.IsRunning();
}

void StreamedSoundClipLoader::CancelFor(const AudioSource& source)
{
    if (auto running = runningCoroutines.extract(source.InstanceId()))
        running.mapped().Stop();
}
