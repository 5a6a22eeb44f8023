/*
 * Spreads a ride's name over two lines, word by word, and cuts what is still too long.
 */
#include "customization/information/SetLogoMaximumCharacterLimit.h"

#include "engine/text/Utf8.h"

#include <ranges>

using namespace engine;

void SetLogoMaximumCharacterLimit::Describe(Fields<SetLogoMaximumCharacterLimit>& fields)
{
    fields.Optional("maxTopCharacters", &SetLogoMaximumCharacterLimit::maxTopCharacters);
    fields.Optional("maxBottomCharacters", &SetLogoMaximumCharacterLimit::maxBottomCharacters);
}

Status SetLogoMaximumCharacterLimit::Validate() const
{
    if (maxTopCharacters < 0 || maxBottomCharacters < 0)
        return Fail("a limit must not be negative");
    return {};
}

LogoLines SetLogoMaximumCharacterLimit::Split(std::string_view name) const
{
    LogoLines lines;
    const auto cut = [&lines](std::string_view line, int limit) {
        const std::string_view kept = Utf8::Prefix(line, limit);
        // The flag is only ever added to, so a bottom line that fits does not hide a cut on top.
        lines.shortened |= kept.size() < line.size();
        return std::string(kept);
    };

    bool first = true;
    for (const auto letters : std::views::split(name, ' ')) {
        const std::string word(letters.begin(), letters.end());
        // The strict comparison leaves room for the joining space. With a limit of 10, "Big" and
        // "Wheel" give 3 + 5 = 8 and make "Big Wheel", 9 long; a following "of" gives 9 + 2 = 11
        // and goes below.
        if (std::exchange(first, false))
            lines.top = cut(word, maxTopCharacters);
        else if (std::cmp_less(Utf8::Length(lines.top) + Utf8::Length(word), maxTopCharacters))
            lines.top += ' ' + word;
        else
            lines.bottom += lines.bottom.empty() ? word : ' ' + word;
    }
    lines.bottom = cut(lines.bottom, maxBottomCharacters);
    return lines;
}
