/*
 * Opens an OpenAL device with its context, either on the speakers or as a loopback device that
 * renders into `recording`. Both kinds share Native, which closes what was opened. They differ in
 * Elapse: for speakers, which play on by themselves, it only measures the time, while for memory
 * it renders the frames.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/platform/QuietLibraries.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

struct AudioDevice::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool inMemory = false;

    ~Native()
    {
        // A context must not be current when it is destroyed, and it must go before its device.
        if (context && alcGetCurrentContext() == context)
            alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    bool Start(ALCdevice* opened, const ALCint* attributes)
    {
        // Kept even if no context can be made, so that the destructor closes it.
        device = opened;
        context = device ? alcCreateContext(device, attributes) : nullptr;
        return context != nullptr;
    }
};

AudioDevice::AudioDevice() : native(std::make_unique<Native>()) {}

// Defined here, where Native is a complete type that unique_ptr can delete.
AudioDevice::~AudioDevice() = default;

Result<std::unique_ptr<AudioDevice>> AudioDevice::OpenSpeakers()
{
    const QuietLibraries quiet;
    auto device = std::make_unique<AudioDevice>();
    if (!device->native->Start(alcOpenDevice(nullptr), nullptr))
        return Fail("there is no sound device");
    return device;
}

Result<std::unique_ptr<AudioDevice>> AudioDevice::OpenMemory()
{
    // clang-format off
    constexpr ALCint Attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, MemoryRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    const QuietLibraries quiet;
    auto device = std::make_unique<AudioDevice>();
    device->native->inMemory = true;
    if (!device->native->Start(alcLoopbackOpenDeviceSOFT(nullptr), Attributes))
        return Fail("the sound library cannot mix into memory");
    return device;
}

void AudioDevice::Select() const
{
    if (alcGetCurrentContext() != native->context)
        alcMakeContextCurrent(native->context);
}

double AudioDevice::Elapse(double frameSeconds)
{
    if (!native->inMemory) {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(lastElapse, now)).count();
    }
    framesOwed += frameSeconds * MemoryRate;
    // The fraction is carried over: at 144 frames a second each adds 306.25, so 306 are rendered
    // and 0.25 waits.
    const auto frames = static_cast<std::size_t>(framesOwed);
    framesOwed -= static_cast<double>(frames);
    const std::size_t start = recording.size();
    recording.resize(start + 2 * frames);
    // With no frames, `start` would lie past the end of the vector.
    if (frames > 0)
        alcRenderSamplesSOFT(native->device, &recording[start], static_cast<ALCsizei>(frames));
    return frameSeconds;
}

bool AudioDevice::IsConnected() const
{
    // Stays true if the query writes nothing.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(native->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

} // namespace engine
