/*
 * Sends each log line to the newest living LogSink, whose handler's address stays listed from its
 * constructor to its destructor, or to the standard error stream while none lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

std::vector<const LogSink::Handler*> handlers;

} // namespace

LogSink::LogSink(Handler handler) : handler(std::move(handler))
{
    handlers.push_back(&this->handler);
}

LogSink::~LogSink()
{
    std::erase(handlers, &handler);
}

void Log::Write(LogLevel level, std::string_view line)
{
    if (!handlers.empty())
        return (*handlers.back())(level, line);
    Print(level, line);
}

void Log::Print(LogLevel level, std::string_view line)
{
    const char* label = level == LogLevel::Error ? "error" : (level == LogLevel::Warning ? "warning" : "info");
    // The view may lack a closing null, so its size bounds what is printed.
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.size()), line.data());
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    Write(level, fmt::vformat(format, args));
}

} // namespace engine
