/*
 * Keeps light patterns in the layers of an array texture. LayerOf looks for the cookie's layer, or
 * takes over the one unused for longest, and uploads the pattern when its revision differs.
 * BeginView must run before the first LayerOf, since fresh layers otherwise count as used in the
 * current view.
 */
#include "engine/render/gl/Cookies.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr int Side = 128;
using Pattern = std::array<std::uint8_t, Side * Side>;

/// Light passes where the picture is bright and opaque.
Pattern resample(const Image& image)
{
    constexpr int Taps = 4;
    Pattern pattern;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            int sum = 0;
            for (int tap = 0; tap < Taps * Taps; ++tap) {
                // Spreads 16 taps evenly over each texel. In a picture 256 wide, x = 1 and the
                // third tap of a row read column 6 * 256 / 512 = 3.
                const Pixel pixel = image.At((x * Taps + tap % Taps) * image.width / (Side * Taps),
                                             (y * Taps + tap / Taps) * image.height / (Side * Taps));
                sum += std::max({pixel.r, pixel.g, pixel.b}) * pixel.a;
            }
            // Brightness times alpha reaches 255 * 255, so dividing by 255 and the number of taps
            // brings the sum back to 0 to 255.
            pattern[static_cast<std::size_t>(y * Side + x)] = static_cast<std::uint8_t>(sum / (255 * Taps * Taps));
        }
    }
    return pattern;
}

void upload(int layer, const Pattern& pattern)
{
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, Side, Side, 1, GL_RED, GL_UNSIGNED_BYTE, pattern.data());
}

} // namespace

Cookies::Cookies()
{
    Bind(Unit::Cookies, array, GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_R8, Side, Side, static_cast<GLsizei>(layers.size() + 1));
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR, GL_LINEAR);
    upload(Plain, resample(Image::Filled(1, 1, Color::White)));
}

int Cookies::LayerOf(const std::shared_ptr<Texture>& cookie)
{
    if (!cookie)
        return Plain;
    // A texture that is gone locks to null and so matches no cookie.
    auto layer = std::ranges::find(layers, cookie, [](const Layer& each) { return each.original.lock(); });
    if (layer == layers.end()) {
        layer = std::ranges::min_element(layers, {}, &Layer::lastView);
        // When even the oldest layer serves this view, taking it would change a pattern already
        // handed out.
        if (layer->lastView == view)
            return Plain;
        *layer = {cookie};
    }
    layer->lastView = view;

    const int index = static_cast<int>(layer - layers.begin()) + 1;
    // Stores the new revision and compares the old one. A layer just taken over holds -1, which
    // forces an upload.
    if (std::exchange(layer->revision, cookie->Revision()) != cookie->Revision()) {
        Bind(Unit::Cookies, array, GL_TEXTURE_2D_ARRAY);
        upload(index, resample(cookie->GetImage()));
    }
    return index;
}

} // namespace engine::gl
