#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Information, Warning, Error };

/// Takes the log's lines for as long as it lives, in place of the standard error stream. The newest sink wins.
class LogSink {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Handler handler);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Handler handler;
};

/// `Log::Warning("{} has no seats", Path());`
namespace Log {

void Write(LogLevel level, std::string_view line);
void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
/// Writes the line to the standard error stream with its level, as the log does while no sink lives.
void Print(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Information, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace Log

/// Guards a complaint that could repeat every frame: `if (noCamera.First()) Log::Warning(...);`
class Once {
public:
    bool First() { return !std::exchange(done, true); }

private:
    bool done = false;
};

} // namespace engine
