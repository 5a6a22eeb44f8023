/*
 * Plays one playback on one OpenAL source, in one of two ways. A short plain clip sits whole in a
 * buffer that voices share; a live, long or echoing one is fed in pieces from a reader. Starting
 * picks the way, following updates place, gain and pitch and refills the queue, and stopping makes
 * the voice idle again. Fed sound passes through mix-down, pitch shift and echo, in that order,
 * before it is queued.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <AL/alext.h>

namespace engine {
namespace {

constexpr float LongestBufferedSeconds = 8;
constexpr std::size_t PieceFrames = 4096;    // Sixteen of these bridge a frame that stalls for over a second.
constexpr std::size_t LiveLeadFrames = 3000; // Silence ahead of a live sound, so that uneven frames leave no gaps.

// OpenAL gives a position to mono buffers only, and the echo line handles one channel.
bool IsMono(const Playback& playback)
{
    return playback.clip->Format().channels == 1 || playback.hearing.direction || playback.hearing.echo;
}

// An echo has to be worked into the samples, which a shared buffer does not allow.
bool IsFed(const Playback& playback)
{
    return playback.clip->IsLive() || playback.clip->Length() > LongestBufferedSeconds || playback.hearing.echo;
}

// Works in place: frame 1 reads samples 2 and 3 and writes sample 1, so writing does not overtake
// reading.
std::span<float> MixDown(std::span<float> stereo)
{
    for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame)
        stereo[frame] = (stereo[2 * frame] + stereo[2 * frame + 1]) / 2;
    return stereo.first(stereo.size() / 2);
}

void Fill(ALuint buffer, std::span<const float> samples, bool mono, int rate)
{
    alBufferData(buffer, mono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
}

void ReportDamage(const AudioClip& clip, const Error& error)
{
    Log::Error("cannot play {}: {}", clip.AssetName(), error.message);
}

} // namespace

ClipBuffers::~ClipBuffers()
{
    for (const Entry& entry : entries)
        alDeleteBuffers(1, &entry.buffer);
}

ALuint ClipBuffers::Get(const std::shared_ptr<const AudioClip>& clip, bool mono)
{
    for (const Entry& entry : entries)
        if (entry.mono == mono && entry.clip.lock() == clip)
            return entry.buffer;

    const SampleFormat format = clip->Format();
    // Begins as zeros, so what a failed read leaves unfilled is silent.
    std::vector<float> samples(clip->FrameCount() * static_cast<std::size_t>(format.channels));
    if (const Result<std::size_t> read = clip->OpenReader()->Read(samples); !read)
        ReportDamage(*clip, read.GetError());

    Entry& entry = entries.emplace_back(clip, mono);
    alGenBuffers(1, &entry.buffer);
    Fill(entry.buffer, mono && format.channels == 2 ? MixDown(samples) : samples, mono, format.rate);
    return entry.buffer;
}

// A voice holds its clip until its buffer is detached, so a buffer deleted here is not in use by
// one.
void ClipBuffers::Sweep()
{
    std::erase_if(entries, [](const Entry& entry) {
        if (entry.clip.expired())
            alDeleteBuffers(1, &entry.buffer);
        return entry.clip.expired();
    });
}

Voice::Voice()
{
    alGenSources(1, &source);
    alGenBuffers(PieceCount, pieces.data());
    // The gain already holds the roll-off, and positions are directions from the listener.
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice()
{
    alDeleteSources(1, &source);
    alDeleteBuffers(PieceCount, pieces.data());
}

void Voice::Start(const Playback& playback, ClipBuffers& clipBuffers)
{
    clip = playback.clip;
    mono = IsMono(playback);
    const auto frame = static_cast<std::size_t>(playback.seconds * clip->Format().rate);
    if (IsFed(playback)) {
        // Must be set before following, which feeds the queue and starts the source only when
        // there is a reader.
        reader = clip->OpenReader();
        reader->Seek(frame);
        Follow(playback);
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clipBuffers.Get(clip, mono)));
    // A place at the very end would be one frame too far for OpenAL.
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::min(frame, clip->FrameCount() - 1)));
    Follow(playback);
    alSourcePlay(source);
}

bool Voice::Suits(const Playback& playback) const
{
    // A voice with a reader can go on after the echo is turned off, but one on a shared buffer
    // cannot take an echo on.
    return mono == IsMono(playback) && (reader || !IsFed(playback));
}

void Voice::Follow(const Playback& playback)
{
    place(playback);
    alSourcef(source, AL_PITCH, clip->IsLive() ? 1 : playback.hearing.pitch);
    // With a reader, looping is done by seeking; looping the source would repeat the queued
    // pieces.
    alSourcei(source, AL_LOOPING, playback.loop && !reader);
    if (reader)
        feed(playback);
}

bool Voice::HasFinished(const Playback& playback) const
{
    // A fed source that falls silent may just have run dry, so its reader must be at the end too.
    // A live sound does not count as drained, and goes on waiting.
    return !isSounding() && (!reader || damaged || (drained && !playback.loop));
}

void Voice::Stop()
{
    alSourceRewind(source);
    // Allowed once the source no longer plays; it also lets go of all queued pieces.
    alSourcei(source, AL_BUFFER, 0);
    reader.reset();
    clip.reset();
    ticket = 0;
    piecesQueued = 0;
    drained = damaged = false;
    shifter.Clear();
    echo.Clear();
}

void Voice::place(const Playback& playback) const
{
    const Vector3 direction = playback.hearing.direction.value_or(Vector3::Zero);
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z); // The library's axes are right-handed.
    alSourcef(source, AL_GAIN, playback.hearing.gain);
}

void Voice::feed(const Playback& playback)
{
    // Asked first: were it to run dry after the count below, starting it again would replay old pieces.
    const bool sounding = isSounding();
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    std::array<ALuint, PieceCount> returned;
    if (played > 0)
        alSourceUnqueueBuffers(source, played, returned.data());
    piecesQueued -= static_cast<std::size_t>(played);

    std::array<float, 2 * PieceFrames> room;
    // At the start and after running dry: 3000 samples at 44100 a second are 68 ms.
    if (clip->IsLive() && !sounding) {
        room.fill(0);
        enqueue(std::span(room).first(LiveLeadFrames));
    }
    while (piecesQueued < PieceCount && !damaged) {
        const std::span<const float> piece = readPiece(playback, room);
        if (piece.empty())
            break;
        enqueue(piece);
    }
    if (!sounding && piecesQueued > 0)
        alSourcePlay(source);
}

std::span<float> Voice::readPiece(const Playback& playback, std::span<float> room)
{
    const SampleFormat format = clip->Format();
    room = room.first(PieceFrames * static_cast<std::size_t>(format.channels));
    Result<std::size_t> read = reader->Read(room);
    // The end shows as an empty read; a loop then starts over within the same piece.
    if (read && *read == 0 && playback.loop && !clip->IsLive()) {
        reader->Seek(0);
        read = reader->Read(room);
    }
    if (!read) {
        ReportDamage(*clip, read.GetError());
        damaged = true;
        return {};
    }
    drained = *read == 0 && !clip->IsLive();

    const std::span<float> piece = mono && format.channels == 2 ? MixDown(room.first(*read)) : room.first(*read);
    const Hearing& hearing = playback.hearing;
    if (clip->IsLive())
        shifter.Process(piece, hearing.pitch);
    // The queue is played at the pitch, so at 44100 a second and pitch 2 a delay of half a second
    // takes 44100 samples instead of 22050.
    if (hearing.echo)
        echo.Process(piece, *hearing.echo, static_cast<float>(format.rate) * (clip->IsLive() ? 1 : hearing.pitch));
    else
        echo.Clear();
    return piece;
}

void Voice::enqueue(std::span<const float> samples)
{
    // Buffers are queued in turn and come back in the same order, so while fewer than all are
    // queued the next one is free.
    const ALuint buffer = pieces[nextPiece++ % PieceCount];
    Fill(buffer, samples, mono, clip->Format().rate);
    alSourceQueueBuffers(source, 1, &buffer);
    ++piecesQueued;
}

bool Voice::isSounding() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace engine
