#pragma once

#include <chrono>

namespace DateTimeSeasons {

enum class SEASON { SPRING, SUMMER, FALL, WINTER };

/// In the northern hemisphere. The seasons begin on the same dates in every year, leap years too.
constexpr SEASON getSeason(std::chrono::year_month_day date)
{
    using namespace std::chrono;
    const month_day day = date.month() / date.day();
    if (day < March / 21 || day >= December / 21)
        return SEASON::WINTER;
    if (day < June / 21)
        return SEASON::SPRING;
    return day < September / 23 ? SEASON::SUMMER : SEASON::FALL;
}

} // namespace DateTimeSeasons
