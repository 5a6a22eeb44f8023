#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// Collects the log while it lives, and fails the test at its end for each error that was not taken.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Removes the lines of that level that contain the text, and counts them: `EXPECT_EQ(log.TakeErrors("x"), 1)`.
    int TakeErrors(std::string_view text = {}) { return take(engine::LogLevel::Error, text); }
    int TakeWarnings(std::string_view text = {}) { return take(engine::LogLevel::Warning, text); }
    int TakeInfos(std::string_view text = {}) { return take(engine::LogLevel::Information, text); }

    bool HasErrors() const;

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    int take(engine::LogLevel level, std::string_view text);

    std::vector<Line> lines;
    engine::LogSink sink;
};
