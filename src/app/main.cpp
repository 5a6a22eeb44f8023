/*
 * Runs the program from its arguments to its exit code. Wrong usage and a request for help or the
 * version end it before the application starts. Otherwise Play starts the application and runs it,
 * and a failure of either step comes back as one status, which is logged here.
 */
#include "app/CommandLine.h"
#include "app/Register.h"
#include "engine/content/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/runtime/Application.h"

#include <cstdlib>

namespace {

// Differs from EXIT_FAILURE, so that a script can tell a mistyped option from a failed run.
constexpr int WrongUsage = 2;

engine::Status Play(engine::LaunchOptions options)
{
    const auto application = engine::Application::Start(
        std::move(options), [](engine::World&) { RegisterAllClasses(engine::Use<engine::ClassRegistry>()); });
    // A failed start has nothing to run, so its error becomes the result.
    return application ? (*application)->Run() : application.GetError();
}

} // namespace

int main(int argc, char** argv)
{
    const auto line = CommandLine::Parse({argv, static_cast<std::size_t>(argc)});
    if (!line) {
        engine::Log::Error("{}", line.Message());
        return WrongUsage;
    }
    if (!line->answer.empty()) {
        fmt::print("{}", line->answer);
        return EXIT_SUCCESS;
    }
    // The log's notes are for developers; a player sees what went wrong.
    const engine::LogSink shown([verbose = line->verbose](engine::LogLevel level, std::string_view text) {
        // Only the Information level depends on --verbose.
        if (verbose || level != engine::LogLevel::Information)
            engine::Log::Print(level, text);
    });
    if (const engine::Status played = Play(line->options); !played) {
        engine::Log::Error("{}", played.Message());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
