/*
 * Turns the values of a content file into plain C++ values and tells the Reader about a mismatch
 * instead of throwing. Floats, and the vectors, rotations, rectangles and colour lists made of
 * them, go through the overload for double, which is where NaN is refused. Whole numbers and enums
 * have functions of their own that return the result, so that the templates in Codec can cast it
 * to the field's type.
 */
#include "engine/content/Fields.h"

#include <algorithm>

namespace engine::detail {
namespace {

/// Fills `numbers` from a list that has at least `fewest` of them.
void ReadNumbers(std::initializer_list<float*> numbers, std::size_t fewest, const Value& value, Reader& reader)
{
    const Table* table = value.AsTable();
    // Named entries are refused along with a wrong count. A list between `fewest` and the full
    // size leaves the last targets as they were.
    if (!table || !table->entries.empty() || table->items.size() < fewest || table->items.size() > numbers.size())
        return reader.Expected(fmt::format("a list of {} numbers", numbers.size()), value);
    for (std::size_t i = 0; i < table->items.size(); ++i)
        ReadPlain(*numbers.begin()[i], table->items[i], reader);
}

void ReadAxes(std::initializer_list<float*> axes, const Value& value, Reader& reader)
{
    // A single number goes to every axis, so 2 gives {2, 2, 2}; a list must name all the axes.
    if (!value.AsNumber())
        return ReadNumbers(axes, axes.size(), value, reader);
    for (float* axis : axes)
        ReadPlain(*axis, value, reader);
}

} // namespace

void ReadPlain(bool& into, const Value& value, Reader& reader)
{
    if (!value.AsFlag())
        return reader.Expected("true or false", value);
    into = *value.AsFlag();
}

void ReadPlain(double& into, const Value& value, Reader& reader)
{
    if (!value.AsNumber() || std::isnan(*value.AsNumber()))
        return reader.Expected("a number", value);
    into = *value.AsNumber();
}

void ReadPlain(float& into, const Value& value, Reader& reader)
{
    // Starts from the present value, so that a refused value leaves the float unchanged.
    double number = into;
    ReadPlain(number, value, reader);
    // Infinity is kept, but a finite number too large for a float is clamped, as 1e300 is to
    // LargestFloat, because the language leaves such a cast undefined.
    into = static_cast<float>(std::isinf(number) ? number : std::clamp<double>(number, -LargestFloat, LargestFloat));
}

void ReadPlain(std::string& into, const Value& value, Reader& reader)
{
    if (!value.AsText())
        return reader.Expected("a text", value);
    into = *value.AsText();
}

void ReadPlain(Vector2& into, const Value& value, Reader& reader)
{
    ReadAxes({&into.x, &into.y}, value, reader);
}

void ReadPlain(Vector3& into, const Value& value, Reader& reader)
{
    ReadAxes({&into.x, &into.y, &into.z}, value, reader);
}

void ReadPlain(Vector4& into, const Value& value, Reader& reader)
{
    ReadAxes({&into.x, &into.y, &into.z, &into.w}, value, reader);
}

void ReadPlain(Quaternion& into, const Value& value, Reader& reader)
{
    Vector3 angles;
    ReadNumbers({&angles.x, &angles.y, &angles.z}, 3, value, reader);
    into = Quaternion::Euler(angles);
}

void ReadPlain(Color& into, const Value& value, Reader& reader)
{
    // Resets first, so that a list of three numbers gets the default alpha and not the one the
    // colour had before.
    into = {};
    if (value.AsTable())
        return ReadNumbers({&into.r, &into.g, &into.b, &into.a}, 3, value, reader);
    const std::optional<Color> parsed = value.AsText() ? Color::Parse(*value.AsText()) : std::nullopt;
    if (!parsed)
        return reader.Expected("a colour", value);
    into = *parsed;
}

void ReadPlain(Rectangle& into, const Value& value, Reader& reader)
{
    ReadNumbers({&into.x, &into.y, &into.width, &into.height}, 4, value, reader);
}

void ReadPlain(Bounds& into, const Value& value, Reader& reader)
{
    Vector3 center;
    Vector3 size;
    reader.Allow(value, {"center", "size"});
    reader.Optional(value, "center", center);
    reader.Required(value, "size", size);
    into = Bounds::Around(center, size);
}

long long ReadInteger(const Value& value, Reader& reader, double min, double max)
{
    // Beyond 2^53 a double skips whole numbers: 2^53 + 1 would arrive as 2^53. The limit also
    // keeps the cast below in range for 64-bit types, whose maximum rounds up to a power of two
    // when it becomes a double.
    constexpr double LargestExact = 0x1p53;
    const double* number = value.AsNumber();
    // NaN fails the first comparison because it is not equal to itself. Infinity equals its own
    // floor, and is stopped by the limits.
    if (number && *number == std::floor(*number) && *number >= min && *number <= max &&
        std::abs(*number) <= LargestExact)
        return static_cast<long long>(*number);
    reader.Expected(min == 0 ? "a whole number from 0" : "a whole number", value);
    // The caller stores this 0 all the same; only the reader knows that the value was refused.
    return 0;
}

long long ReadEnum(const Value& value, Reader& reader, const EnumNames& names)
{
    if (const std::optional<int> found = value.AsText() ? names.Find(*value.AsText()) : std::nullopt)
        return *found;
    reader.Expected("one of " + names.List(), value);
    return 0;
}

} // namespace engine::detail
