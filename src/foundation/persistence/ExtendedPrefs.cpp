/*
 * Turns typed values and arrays into entries of the store below, and back. A setter refuses an
 * empty array, builds a record from a type byte and the elements, and stores it as Base64; a
 * getter looks for the key, then checks size and type before it copies elements out. Numeric
 * arrays share setNumbers and getNumbers, and single vectors, rotations and colours travel as
 * float arrays. Bool and string arrays have layouts of their own, while a single bool is a plain
 * integer.
 */
#include "foundation/persistence/ExtendedPrefs.h"

#include "engine/core/Log.h"
#include "foundation/persistence/Encodings.h"

#include <array>
#include <bit>
#include <cstring>

using namespace engine;
using namespace VLM::Pelmo;

namespace {

using ArrayType = ExtendedPrefs::ArrayType;

// Records hold their elements exactly as they lie in memory.
static_assert(std::endian::native == std::endian::little);
// Elements are copied whole, so a change in the size of one of these types would make saved
// records unreadable.
static_assert(sizeof(Vector2) == 8 && sizeof(Vector3) == 12 && sizeof(Quaternion) == 16 && sizeof(Color) == 16);

// Indexed by the ArrayType code, so the order must be that of the enum. The names appear only in
// log lines.
constexpr std::array TypeNames{"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};

/// The type, then the count.
constexpr size_t BoolHeaderSize = 1 + sizeof(int32_t);
/// Bits that a bool record lacks read as false. A count beyond this many of them is taken for damage.
constexpr size_t MostMissingBits = 1024;
// The largest length that fits into the one byte each string has in the record.
constexpr size_t LongestString = 255;
// Not a Base64 character, so the first one in the stored text ends the lengths, even if the
// strings contain more of them.
constexpr char StringSeparator = '|';

std::string nameOf(ArrayType type)
{
    const auto code = static_cast<unsigned char>(type);
    // ShowArrayType passes on whatever byte the store holds, so a code beyond the names can occur;
    // it is shown as a number.
    return code < TypeNames.size() ? TypeNames[code] : std::to_string(code);
}

std::string beginRecord(ArrayType type)
{
    return std::string(1, static_cast<char>(type));
}

template <class T>
void append(std::string& record, const T& value)
{
    record.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies through a buffer, because elements that follow the type byte need not be aligned for T. T
// must be trivially copyable.
template <class T>
T readAt(const void* bytes)
{
    std::array<char, sizeof(T)> block;
    std::memcpy(block.data(), bytes, block.size());
    return std::bit_cast<T>(block);
}

bool hasEntries(size_t count, const std::string& typeName, const std::string& key)
{
    if (count == 0)
        Log::Error("The {} array cannot have 0 entries when setting {}", typeName, key);
    return count > 0;
}

// Hands its condition back and logs when it is false, so that callers can chain checks with || and
// report only the first that fails.
bool isIntact(bool intact, const std::string& key)
{
    if (!intact)
        Log::Error("Corrupt preference file for {}", key);
    return intact;
}

bool hasType(const std::string& record, ArrayType type, const std::string& typeName, const std::string& key)
{
    // An empty record matches no type, so there is no need to test for one before.
    const bool matches = record.starts_with(static_cast<char>(type));
    if (!matches)
        Log::Error("{} is not a {} array", key, typeName);
    return matches;
}

} // namespace

template <class T>
bool ExtendedPrefs::setNumbers(const std::string& key, ArrayType type, const std::vector<T>& values)
{
    // Refused before the store is touched, so the key keeps what it held.
    if (!hasEntries(values.size(), nameOf(type), key))
        return false;
    std::string bytes = beginRecord(type);
    for (const T& value : values)
        append(bytes, value);
    // Two floats make 1 + 2 * 4 = 9 bytes, and so 12 characters.
    lowerLayer.SetString(key, ToBase64(bytes));
    return true;
}

template <class T>
std::vector<T> ExtendedPrefs::getNumbers(const std::string& key, ArrayType type, T fill, size_t size) const
{
    if (!lowerLayer.HasKey(key))
        return std::vector<T>(size, fill);
    const std::string bytes = record(key);
    // A type byte and whole elements leave a remainder of 1: two Vector3 are 25 bytes, and 25 % 12
    // = 1. An empty record leaves 0 and fails too. The size is checked first, so a record of
    // another type may be logged as corrupt: one Vector2 is 9 bytes, which do not fit Vector3.
    if (!isIntact(bytes.size() % sizeof(T) == 1, key) || !hasType(bytes, type, nameOf(type), key))
        return {};
    std::vector<T> values;
    for (size_t at = 1; at < bytes.size(); at += sizeof(T))
        values.push_back(readAt<T>(&bytes[at]));
    return values;
}

// T is filled straight from the memory of the float array, so its members must be floats in the
// order in which the setter lists them.
template <class T>
T ExtendedPrefs::getFloatsAs(const std::string& key, T ifAbsent, T ifTooFew) const
{
    if (!lowerLayer.HasKey(key))
        return ifAbsent;
    const std::vector<float> floats = GetFloatArray(key);
    // A record that cannot be read comes back as no floats and so gives `ifTooFew`. Surplus floats
    // are ignored: a colour read as a Vector3 yields its r, g and b.
    return floats.size() * sizeof(float) < sizeof(T) ? ifTooFew : readAt<T>(floats.data());
}

/// Empty when the text is not Base64, which every reader then reports as a corrupt record.
std::string ExtendedPrefs::record(const std::string& key) const
{
    return FromBase64(lowerLayer.GetString(key, "")).ValueOr({});
}

bool ExtendedPrefs::SetBool(const std::string& name, bool value)
{
    lowerLayer.SetInt(name, value ? 1 : 0);
    return true;
}

bool ExtendedPrefs::GetBool(const std::string& name, bool defaultValue) const
{
    // A stored number other than 1 reads as false, not as the default.
    return lowerLayer.HasKey(name) ? lowerLayer.GetInt(name, 0) == 1 : defaultValue;
}

bool ExtendedPrefs::SetVector2(const std::string& key, Vector2 value)
{
    // The list is never empty, so the array setter does not refuse it.
    return SetFloatArray(key, {value.x, value.y});
}

bool ExtendedPrefs::SetVector3(const std::string& key, Vector3 value)
{
    return SetFloatArray(key, {value.x, value.y, value.z});
}

bool ExtendedPrefs::SetQuaternion(const std::string& key, Quaternion value)
{
    return SetFloatArray(key, {value.x, value.y, value.z, value.w});
}

bool ExtendedPrefs::SetColor(const std::string& key, Color value)
{
    return SetFloatArray(key, {value.r, value.g, value.b, value.a});
}

Vector2 ExtendedPrefs::GetVector2(const std::string& key, Vector2 defaultValue) const
{
    return getFloatsAs(key, defaultValue, Vector2{});
}

Vector3 ExtendedPrefs::GetVector3(const std::string& key, Vector3 defaultValue) const
{
    return getFloatsAs(key, defaultValue, Vector3::Zero);
}

Quaternion ExtendedPrefs::GetQuaternion(const std::string& key, Quaternion defaultValue) const
{
    return getFloatsAs(key, defaultValue, Quaternion::Identity);
}

Color ExtendedPrefs::GetColor(const std::string& key, Color defaultValue) const
{
    return getFloatsAs(key, defaultValue, Color::Clear);
}

bool ExtendedPrefs::SetIntArray(const std::string& key, const std::vector<int32_t>& values)
{
    // The tag must name the element type. Nothing ties it to T, and a reader compares only the
    // tag.
    return setNumbers(key, ArrayType::Int32, values);
}

bool ExtendedPrefs::SetFloatArray(const std::string& key, const std::vector<float>& values)
{
    return setNumbers(key, ArrayType::Float, values);
}

bool ExtendedPrefs::SetVector2Array(const std::string& key, const std::vector<Vector2>& values)
{
    return setNumbers(key, ArrayType::Vector2, values);
}

bool ExtendedPrefs::SetVector3Array(const std::string& key, const std::vector<Vector3>& values)
{
    return setNumbers(key, ArrayType::Vector3, values);
}

bool ExtendedPrefs::SetQuaternionArray(const std::string& key, const std::vector<Quaternion>& values)
{
    return setNumbers(key, ArrayType::Quaternion, values);
}

bool ExtendedPrefs::SetColorArray(const std::string& key, const std::vector<Color>& values)
{
    return setNumbers(key, ArrayType::Color, values);
}

std::vector<int32_t> ExtendedPrefs::GetIntArray(const std::string& key, int32_t fill, size_t size) const
{
    return getNumbers(key, ArrayType::Int32, fill, size);
}

std::vector<float> ExtendedPrefs::GetFloatArray(const std::string& key, float fill, size_t size) const
{
    return getNumbers(key, ArrayType::Float, fill, size);
}

std::vector<Vector2> ExtendedPrefs::GetVector2Array(const std::string& key, Vector2 fill, size_t size) const
{
    return getNumbers(key, ArrayType::Vector2, fill, size);
}

std::vector<Vector3> ExtendedPrefs::GetVector3Array(const std::string& key, Vector3 fill, size_t size) const
{
    return getNumbers(key, ArrayType::Vector3, fill, size);
}

std::vector<Quaternion> ExtendedPrefs::GetQuaternionArray(const std::string& key, Quaternion fill, size_t size) const
{
    return getNumbers(key, ArrayType::Quaternion, fill, size);
}

std::vector<Color> ExtendedPrefs::GetColorArray(const std::string& key, Color fill, size_t size) const
{
    return getNumbers(key, ArrayType::Color, fill, size);
}

bool ExtendedPrefs::SetBoolArray(const std::string& key, const std::vector<bool>& values)
{
    if (!hasEntries(values.size(), "bool", key))
        return false;
    std::string bytes = beginRecord(ArrayType::Bool);
    // The count is stored because the bits are rounded up to whole bytes. The cast fixes its width
    // at the four bytes that BoolHeaderSize allows for.
    append(bytes, static_cast<int32_t>(values.size()));
    // Ten bools need (10 + 7) / 8 = 2 bytes, which makes a record of 7. The new bytes are zero, so
    // the loop has only to add the true bits.
    bytes.resize(BoolHeaderSize + (values.size() + 7) / 8);
    // Lowest bit first: the bool at index 9 is bit 1 of the second byte.
    for (size_t i = 0; i < values.size(); ++i)
        bytes[BoolHeaderSize + i / 8] |= static_cast<char>(values[i] << i % 8);
    lowerLayer.SetString(key, ToBase64(bytes));
    return true;
}

std::vector<bool> ExtendedPrefs::GetBoolArray(const std::string& key, bool fill, size_t size) const
{
    if (!lowerLayer.HasKey(key))
        return std::vector<bool>(size, fill);
    const std::string bytes = record(key);
    // At least one byte of bits must follow the header, as an empty array is never stored.
    if (!isIntact(bytes.size() > BoolHeaderSize, key) || !hasType(bytes, ArrayType::Bool, "boolean", key))
        return {};

    const auto count = readAt<int32_t>(&bytes[1]);
    const size_t storedBits = (bytes.size() - BoolHeaderSize) * 8;
    // The sign is tested before the cast, which would turn a negative count into a huge size. The
    // upper limit bounds the vector made below: with 2 bytes of bits, counts up to 16 + 1024 =
    // 1040 pass.
    if (!isIntact(count >= 0 && static_cast<size_t>(count) <= storedBits + MostMissingBits, key))
        return {};
    std::vector<bool> values(static_cast<size_t>(count));
    // Stops at the shorter of the two, so that neither the unused bits of the last byte nor bytes
    // past the record are read.
    for (size_t i = 0; i < std::min(values.size(), storedBits); ++i)
        values[i] = bytes[BoolHeaderSize + i / 8] >> i % 8 & 1;
    return values;
}

bool ExtendedPrefs::SetStringArray(const std::string& key, const std::vector<std::string>& values)
{
    if (!hasEntries(values.size(), "string", key))
        return false;
    // The record holds the type and one length for each string; the characters follow the
    // separator as a single text. For "ab" and "c" that is the bytes 3, 2, 1 and then "abc".
    std::string lengths = beginRecord(ArrayType::String);
    std::u16string joined;
    for (const std::string& value : values) {
        // Lengths count UTF-16 units, the measure in which GetStringArray cuts the text: U+1F600
        // counts as 2, though it has four bytes in UTF-8.
        const std::u16string units = ToUtf16(value);
        if (units.size() > LongestString) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            // One string that is too long refuses the whole array; nothing has been stored at this
            // point.
            return false;
        }
        lengths += static_cast<char>(units.size());
        joined += units;
    }
    lowerLayer.SetString(key, ToBase64(lengths) + StringSeparator + FromUtf16(joined));
    return true;
}

std::vector<std::string> ExtendedPrefs::GetStringArray(const std::string& key, const std::string& fill,
                                                       size_t size) const
{
    if (!lowerLayer.HasKey(key))
        return std::vector<std::string>(size, fill);
    const std::string text = lowerLayer.GetString(key, "");
    const size_t separator = text.find(StringSeparator);
    // Without a separator this decodes the whole text, and the check below then refuses it.
    const std::string lengths = FromBase64(text.substr(0, separator)).ValueOr({});
    if (!isIntact(separator != std::string::npos && !lengths.empty(), key) ||
        !hasType(lengths, ArrayType::String, "string", key))
        return {};

    const std::u16string joined = ToUtf16(text.substr(separator + 1));
    // A view into `joined`, which must stay unchanged while strings are cut from it.
    std::u16string_view rest = joined;
    std::vector<std::string> values;
    // Read as unsigned, so that lengths from 128 to 255 do not turn negative. The substr skips the
    // type byte.
    for (const unsigned char length : lengths.substr(1)) {
        // A length beyond the remaining units discards the strings already cut as well. Units left
        // after the last string are ignored.
        if (!isIntact(length <= rest.size(), key))
            return {};
        values.push_back(FromUtf16(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return values;
}

void ExtendedPrefs::ShowArrayType(const std::string& key) const
{
    const std::string text = lowerLayer.GetString(key, "");
    // Cutting at the separator lets a string array decode like the others. Where there is none,
    // find gives npos and substr takes the whole text.
    const Result<std::string> bytes = FromBase64(text.substr(0, text.find(StringSeparator)));
    // Only the first byte is looked at, not the size of the record. A single vector, rotation or
    // colour shows as a Float array.
    if (isIntact(static_cast<bool>(bytes), key) && !bytes->empty())
        Log::Info("{} is a {} array", key, nameOf(static_cast<ArrayType>(bytes->front())));
}
