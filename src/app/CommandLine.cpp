/*
 * Turns the program's arguments into launch options, a text to print, or an error. AddOption ties
 * each valued option to a parser, which is used twice: first to check the text, so that a bad
 * value gets a message that says what was expected, and then to fill the target. The parsers
 * report a wrong text with an empty optional. An option that is not given leaves its field as
 * LaunchOptions sets it up.
 */
#include "app/CommandLine.h"

#include "engine/platform/Platform.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>

namespace {

// Both limits are allowed values, and they hold for the width and the height alike.
constexpr int SmallestSide = 16;
constexpr int LargestSide = 8192;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number low, Number high)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops at the first character that does not fit, so the end is compared too: "12px"
    // reads as 12 but is refused. Empty text, a leading space or plus sign, and a number too large
    // for the type fail as well.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<engine::Resolution> ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    // "1280x720" splits at index 4 into 1280 and 720. "1280x720x2" is refused, because the second
    // part, "720x2", is not a number up to its end.
    const std::optional width = ParseNumber(text.substr(0, cross), SmallestSide, LargestSide);
    const std::optional height = ParseNumber(text.substr(cross + 1), SmallestSide, LargestSide);
    if (!width || !height)
        return std::nullopt;
    return engine::Resolution{*width, *height};
}

std::optional<std::uint64_t> ParseSeed(std::string_view text)
{
    // The type is named because the limits, an int and a 64-bit number, would not agree on one. A
    // minus sign is refused, as from_chars takes none for an unsigned type.
    return ParseNumber<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max());
}

std::optional<int> ParseFrames(std::string_view text)
{
    return ParseNumber(text, 1, std::numeric_limits<int>::max());
}

std::optional<std::string> ParseName(std::string_view text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

/// An option with a value that `parse` turns into the optional `target`. `form` says what a value must look like.
template <class Value, class Parse>
CLI::Option* AddOption(CLI::App& app, const std::string& name, std::optional<Value>& target, Parse parse,
                       const std::string& form, const std::string& help)
{
    const auto check = [=](const std::string& text) {
        return parse(text) ? "" : fmt::format("\"{}\" is not {}", text, form);
    };
    // Runs during app.parse and writes through the reference, so the target must still exist then.
    // Parse sees to that by declaring `line` before `app`.
    const auto store = [=, &target](const CLI::results_t& texts) { return (target = parse(texts.back())).has_value(); };
    return app.add_option(name, store, help)->check(check);
}

} // namespace

engine::Result<CommandLine> CommandLine::Parse(std::span<const char* const> arguments)
{
    CommandLine line;
    engine::LaunchOptions& options = line.options;
    const std::string developers = "For developers";

    CLI::App app("Showman: run the rides of a travelling fair.", "showman");
    app.set_version_flag("--version", fmt::format("Showman {}", engine::Platform::Version()), "Print the version");
    AddOption(app, "--data-dir", options.dataFolder, ParseName, "a folder", "Keep saves, settings and songs under DIR")
        ->type_name("DIR");
    AddOption(app, "--size", options.windowSize, ParseSize,
              fmt::format("a size like 1280x720, with sides of {} to {}", SmallestSide, LargestSide),
              "Stay in a window of this size")
        ->type_name("WxH");
    AddOption(app, "--scene", options.scene, ParseName, "a name", "Start in this scene")
        ->type_name("NAME")
        ->group(developers);
    AddOption(app, "--seed", options.seed, ParseSeed, "a whole number from 0", "Fix the random numbers")
        ->type_name("N")
        ->group(developers);
    AddOption(app, "--frames", options.frames, ParseFrames, "a whole number from 1", "Quit after this many frames")
        ->type_name("N")
        ->group(developers);
    AddOption(app, "--screenshot", options.screenshot, ParseName, "a file",
              "Save the last frame as a PNG, or as a .jpg")
        ->type_name("FILE")
        ->group(developers);
    app.add_flag("--headless", options.headless, "No window or sound; steps of 1/60 s as fast as they go")
        ->group(developers);
    app.add_flag("--verbose", line.verbose, "Show the log's notes too, besides its warnings and errors")
        ->group(developers);

    // The option library reports through exceptions, which go no further than this.
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        // The requests for help and version derive from ParseError, so their handlers must come
        // before its own, or both would end as failures.
        line.answer = app.help();
    } catch (const CLI::CallForVersion&) {
        // The version comes without a line break, and main prints the answer just as it is.
        line.answer = app.version() + "\n";
    } catch (const CLI::ParseError& error) {
        return engine::Fail("{} (try --help)", error.what());
    }
    // A request for help or the version keeps its answer even with this combination of options.
    if (line.answer.empty() && options.headless && options.screenshot && !options.frames)
        return engine::Fail("--screenshot with --headless needs --frames, or there is no last frame");
    return line;
}
