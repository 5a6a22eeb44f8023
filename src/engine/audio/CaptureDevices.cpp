/*
 * Lists the machine's microphones and records from one through OpenAL's capture calls. Listing and
 * opening share one open call, which turns a refused device into an error and an opened one into
 * an object that records from construction until destruction. Each read takes what the device has
 * gathered so far.
 */
#include "engine/audio/CaptureDevices.h"

#include "engine/audio/SampleReader.h"
#include "engine/platform/QuietLibraries.h"

#include <AL/alext.h>

#include <algorithm>

namespace engine {
namespace {

class SystemCapture final : public Capture {
public:
    explicit SystemCapture(ALCdevice* opened) : device(opened, alcCaptureCloseDevice) { alcCaptureStart(opened); }

    std::size_t Read(std::span<float> samples) override
    {
        ALCint available = 0;
        alcGetIntegerv(device.get(), ALC_CAPTURE_SAMPLES, 1, &available);
        // What does not fit stays in the device for the next call: with 5000 waiting and room for
        // 4096, 904 remain.
        const std::size_t count = std::min(static_cast<std::size_t>(available), samples.size());
        if (count > 0)
            alcCaptureSamples(device.get(), samples.data(), static_cast<ALCsizei>(count));
        return count;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> device;
};

Result<std::unique_ptr<Capture>> OpenSystemCapture(const std::string& name, int rate)
{
    // The device must hold what arrives between two reads: 22050 samples at 44100 a second.
    const int halfASecond = rate / 2;
    ALCdevice* device = alcCaptureOpenDevice(name.c_str(), rate, AL_FORMAT_MONO_FLOAT32, halfASecond);
    if (!device)
        return Fail("cannot record from {}", name);
    return std::make_unique<SystemCapture>(device);
}

class SystemDevices final : public CaptureDevices {
public:
    std::vector<std::string> Names() override
    {
        const QuietLibraries quiet;
        std::vector<std::string> names;
        // The names lie end to end, each closed by a zero, and an empty one ends the list. Over
        // "A" and "BC" the pointer moves 2, then 3.
        const char* list = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
        for (; list && *list; list += names.back().size() + 1)
            names.emplace_back(list);

        // A sound server offers what the speakers play as one more device, which would only howl.
        std::erase_if(names, [](const std::string& name) { return name.starts_with("Monitor of "); });
        // Some backends list a default device even on a machine with no sound card.
        if (names.size() == 1 && !OpenSystemCapture(names.front(), SampleFormat{}.rate))
            names.clear();
        return names;
    }

    Result<std::unique_ptr<Capture>> Open(const std::string& name, int rate) override
    {
        const QuietLibraries quiet;
        return OpenSystemCapture(name, rate);
    }
};

} // namespace

std::unique_ptr<CaptureDevices> SystemCaptureDevices()
{
    return std::make_unique<SystemDevices>();
}

} // namespace engine
