/*
 * Copies each log line through a sink while it lives. Tests take out the lines they expect, and
 * the destructor judges what is left.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

LogWatch::LogWatch()
    : sink([this](engine::LogLevel level, std::string_view text) {
          // The view may not outlive the call, so the text is copied.
          lines.push_back({level, std::string(text)});
      })
{
}

LogWatch::~LogWatch()
{
    for (const Line& line : lines) {
        // An error fails the test here, which also lets the warnings after it be printed.
        if (line.level == engine::LogLevel::Error)
            ADD_FAILURE() << "unexpected error in the log: " << line.text;
        else if (line.level == engine::LogLevel::Warning && testing::Test::HasFailure())
            fmt::print("warning in the log: {}\n", line.text);
    }
}

bool LogWatch::HasErrors() const
{
    return std::ranges::find(lines, engine::LogLevel::Error, &Line::level) != lines.end();
}

int LogWatch::take(engine::LogLevel level, std::string_view text)
{
    // An empty text is found in any line, so it takes all of that level.
    return static_cast<int>(std::erase_if(
        lines, [&](const Line& line) { return line.level == level && line.text.find(text) != text.npos; }));
}
