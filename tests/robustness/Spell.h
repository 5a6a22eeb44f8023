#pragma once

#include "engine/storage/NumberText.h"

#include <cstdlib>

/// A number of the environment that lengthens or varies a test, or else the one for its usual short spell.
inline int SpellSetting(const char* variable, int usual)
{
    const char* text = std::getenv(variable);
    if (!text)
        return usual;
    if (const std::optional number = engine::ParseNumber<int>(text))
        return *number;
    throw std::runtime_error(std::string(variable) + " is no whole number");
}
