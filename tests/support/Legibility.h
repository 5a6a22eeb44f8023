#pragma once

#include <string>

/// A line for each visible text that is untranslated, shortened, larger than its box, or cut off at a side by a mask
/// or by the screen. Empty when all can be read.
std::string IllegibleTexts();
