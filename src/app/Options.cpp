/*
 * Turns the command line into Options with CLI11. Options are declared with the field they fill
 * and, where needed, a check that refuses bad text during the parse. What the parse throws becomes
 * the exit code that ParseOptions answers; a parse without exceptions answers none, and the
 * program goes on.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/scenes/test/TestScenes.h"
#include "platform/net/Url.h"

namespace Golf::App {
namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;
constexpr int EXIT_BAD_OPTION = 2;

int ParseSide(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    // The number must reach the end of the text, so "540px" is refused. Empty text and a number
    // too large for an int both leave side at 0, which the range then refuses.
    if (std::from_chars(digits.data(), end, side).ptr != end || side < SMALLEST_SIDE || side > LARGEST_SIDE) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
    }
    return side;
}

// Answers what is wrong with it.
std::string CheckUrl(const std::string& text) {
    return Platform::Url::Parse(text) ? "" : fmt::format("expected http://HOST:PORT, not {}", text);
}

std::string ListTestScenes() {
    std::string list = "Test scenes:";
    for (const TestScene& scene : TestScenes()) list += fmt::format("\n  {:<28}{}", scene.name, scene.description);
    return list;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options, const std::string& description,
                                const std::function<void(CLI::App&)>& addMore) {
    const std::string program = std::filesystem::path(argv[0]).filename();
    const auto setSize = [&options](const std::string& text) {
        const std::size_t cross = text.find('x');
        // For "540x960" cross is 3, which gives "540" and "960". Without an x the width takes the
        // whole text and the height an empty one, which ParseSide refuses.
        options.runtime.width = ParseSide(std::string_view(text).substr(0, cross));
        options.runtime.height = ParseSide(cross == std::string::npos ? "" : std::string_view(text).substr(cross + 1));
    };

    CLI::App line(description, program);
    line.set_version_flag("--version", program + " " MINIGOLF_VERSION);
    line.add_option_function<std::string>("--size", setSize, "Size of the window (540x960)")->type_name("WxH");
    line.add_option("--data-dir", options.runtime.dataFolder, "Where the game is saved")->type_name("DIR");
    line.add_option("--settings", options.settingsFile, "JSON laid over the built-in settings")->type_name("FILE");
    line.add_option("--server", options.server, "A minigolf-server for every service")
        ->type_name("URL")
        ->check(CheckUrl, "");
    line.add_option("--game-server", options.gameServer, "The server for battles alone")
        ->type_name("URL")
        ->check(CheckUrl, "");
    line.add_option("--scene", options.scene, "Open a test scene in place of the game")->type_name("NAME");
    line.footer(ListTestScenes());
    // Before the parse, which would refuse an option not yet declared.
    if (addMore) addMore(line);

    try {
        line.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it has to
        // be caught first.
        return line.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
        return EXIT_BAD_OPTION;
    }
}

}  // namespace Golf::App
