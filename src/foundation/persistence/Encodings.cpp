/*
 * Converts bytes to and from Base64, and text between UTF-8 and UTF-16 units. The Base64 pair
 * wraps OpenSSL's block coder, with its own checks and trimming of the padding. The UTF pair
 * reports no errors: what cannot be decoded turns into the replacement character.
 */
#include "foundation/persistence/Encodings.h"

#include <openssl/evp.h>
#include <utf8/unchecked.h>

#include <algorithm>
#include <bit>
#include <iterator>

namespace VLM::Pelmo {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstLeadSurrogate = 0xD800;
constexpr char32_t FirstTrailSurrogate = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

/// Whether `unit` is one of the 1024 surrogates that begin at `first`.
bool isSurrogate(char32_t unit, char32_t first)
{
    // Clearing the low ten bits leaves the start of the block: 0xDC37 gives 0xDC00.
    return (unit & ~0x3FFu) == first;
}

/// Takes one code point off the front of `text`.
char32_t takeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE2 is 11100010, so 3. A single one
    // marks a continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // Keeps the payload of the lead byte: at length 3 the mask is 0x0F, and 0xE2 leaves 2.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence off stays in the text and is read as the next lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point <= LastCodePoint ? point : Replacement;
}

} // namespace

std::string ToBase64(std::string_view bytes)
{
    // The encoder's closing zero lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

engine::Result<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder takes "=" for a zero wherever it stands, and leaves the padding's bytes in.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Padding is counted from the first "=" to the end. "A===" counts 3 and fails; "AB=C" counts 2
    // but does not end in "=".
    const bool paddedAtEnd = padding <= 2 && (padding == 0 || digits.ends_with('='));
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!paddedAtEnd || digits.size() % 4 != 0 ||
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()),
                        static_cast<int>(digits.size())) != std::ssize(bytes))
        return engine::Fail("the text is not Base64");
    // "QQ==" decodes to three bytes, of which the two for the padding go, leaving "A".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        const char32_t point = takeCodePoint(text);
        if (point < FirstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            // For U+1F600 the excess is 0xF600: its upper bits, 0x3D, give 0xD83D, and its low
            // ten, 0x200, give 0xDE00.
            units += static_cast<char16_t>(FirstLeadSurrogate + ((point - FirstPaired) >> 10));
            units += static_cast<char16_t>(FirstTrailSurrogate + (point & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units)
{
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (isSurrogate(point, FirstLeadSurrogate) && i + 1 < units.size() &&
            isSurrogate(units[i + 1], FirstTrailSurrogate))
            point = FirstPaired + ((point & 0x3FF) << 10 | (units[++i] & 0x3FF));
        // The unchecked append also writes a lone surrogate, at which the checked one would throw.
        utf8::unchecked::append(point, std::back_inserter(text));
    }
    return text;
}

} // namespace VLM::Pelmo
