/*
 * Bakes a tileable cloud texture once, when a Sky is constructed, and then draws the sky from it
 * with one generated draw. The constructor leaves the texture bound to its unit, and Draw binds
 * none itself. As Draw tests depth, the opaque surfaces have to be in the framebuffer before it.
 */
#include "engine/render/gl/Sky.h"

#include "engine/render/Image.h"
#include "engine/render/gl/ViewUniforms.h"

namespace engine::gl {
namespace {

constexpr int Side = 256;

float latticeValue(int x, int y, int period)
{
    // The remainders make the lattice repeat: with period 8, column 8 gets the value of column 0,
    // so opposite edges of the texture meet without a seam. Unsigned arithmetic lets the products
    // wrap.
    auto hash = static_cast<std::uint32_t>(x % period + (y % period) * 997 + period * 7919) * 0x9E3779B1u;
    hash = (hash ^ hash >> 15) * 0x85EBCA77u;
    return static_cast<float>((hash ^ hash >> 13) & 0xFFFF) / 0xFFFF;
}

/// Layers of smooth noise that repeat with the texture, 0 to 1.
float cloudDensity(int x, int y)
{
    float sum = 0;
    float weight = 0.52f;
    // Five layers, with periods 8 to 128, whose halving weights add up to about 1.
    for (int period = 8; period <= Side / 2; period *= 2, weight /= 2) {
        const int cell = Side / period;
        const auto within = [&](int texel) { return static_cast<float>(texel % cell) / static_cast<float>(cell); };
        const auto alongRow = [&](int row) {
            return SmoothStep(latticeValue(x / cell, row, period), latticeValue(x / cell + 1, row, period), within(x));
        };
        sum += weight * SmoothStep(alongRow(y / cell), alongRow(y / cell + 1), within(y));
    }
    return sum;
}

} // namespace

Sky::Sky(Device& device) : device(device)
{
    // Green is the density a little way off; its difference from red shades each cloud from one side.
    Image image = Image::Filled(Side, Side, Color::Black);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            image.At(x, y) = Pixel::From({cloudDensity(x, y), cloudDensity(x + 2, y + 2)});
    }
    Bind(Unit::Noise, noise);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_REPEAT);
}

void Sky::Draw(const Daylight& daylight, float clouds)
{
    // Stays out of the shader until night passes 0.5; a night of 0.75 gives 0.5.
    const float dark = InverseLerp(0.5f, 1, daylight.night);
    const Program& program = device.programs.Use(Pass::Sky, If(dark > 0, Feature::Night));
    program.Set(Uniform::CloudLight, Pack(daylight.cloudLight, clouds));
    program.Set(Uniform::CloudShade, Pack(daylight.cloudShade, dark));
    SetDepth(Depth::Test);
    device.DrawGenerated();
}

} // namespace engine::gl
