/*
 * Drains the open capture device whenever input is handled, and appends what it gives to the ring
 * behind the current clip. Capture and ring are set and dropped together.
 */
#include "engine/audio/Microphone.h"

namespace engine {

std::vector<std::string> Microphone::Devices()
{
    std::vector<std::string> names = devices ? devices->Names() : std::vector<std::string>{};
    if (names.empty() && noDevice.First())
        Log::Info("there is no microphone");
    return names;
}

Result<std::shared_ptr<AudioClip>> Microphone::Start(const std::string& device)
{
    // Comes first, so that the old device is closed before another is opened, even the same one.
    End();
    if (!devices)
        return Fail("there is no microphone");
    Result<std::unique_ptr<Capture>> opened = devices->Open(device, Rate);
    if (!opened)
        return opened.GetError();
    capture = std::move(*opened);
    samples = std::make_shared<LiveSamples>(ClipSeconds * Rate);
    return AudioClip::FromLive("Microphone", samples, Rate);
}

void Microphone::End()
{
    capture.reset();
    samples.reset();
}

void Microphone::OnInput()
{
    std::array<float, 4096> piece;
    // A full piece may mean that more is waiting: 5000 samples take two reads, 4096 and 904.
    for (std::size_t count = piece.size(); capture && count == piece.size();) {
        count = capture->Read(piece);
        samples->Append(std::span(piece).first(count));
    }
}

} // namespace engine
