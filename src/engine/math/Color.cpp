/*
 * Converts colours to and from HSV and hex text, and to linear light. Hex text runs from red to
 * alpha, but Parse requires the "#" that ToHex leaves out.
 */
#include "engine/math/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        // Hue 0 at full saturation and value gives k = 5, 3 and 1 for red, green and blue, and so
        // the channels 1, 0 and 0.
        const float k = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

Vector3 Color::ToHsv() const
{
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // A grey has no hue, and its chroma of 0 must not reach the divisions below.
    if (chroma <= 0 || value <= 0)
        return {0, 0, value};
    // Between magenta and red this is negative: magenta gives -1, which Repeat wraps to a hue of
    // 5/6.
    const float sextant = value == r ? (g - b) / chroma : (value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma);
    return {Repeat(sextant / 6, 1), chroma / value, value};
}

std::string Color::ToHex() const
{
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Color::Linear() const
{
    const auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {decode(r), decode(g), decode(b), a};
}

} // namespace engine
