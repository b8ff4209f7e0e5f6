/*
 * Turns mouse steps into a file of xdotool commands, one line a step, and has a shell script play
 * them against the game on a virtual display. The exit status of that command decides the result.
 */
#include "support/RealWindow.h"

#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

// Lets the camera come to rest before a drag, and gives each of the drag's points a frame of its own.
constexpr float SETTLE_SECONDS = 3;
constexpr float POINT_SECONDS = 0.3f;

// Points count y from the bottom and xdotool from the top, so y is flipped: 0 becomes
// DEFAULT_HEIGHT. The space at the end lets commands be strung together.
std::string MoveTo(Vec2 point) {
    return fmt::format("mousemove --window %1 {} {} ", std::lround(point.x),
                       Screen::DEFAULT_HEIGHT - std::lround(point.y));
}

// A drag from A to B becomes: sleep 3, move to A, press, move to A, sleep 0.3, move to B, sleep
// 0.3, release.
std::string Commands(const std::vector<Vec2>& path) {
    if (path.empty()) return "";
    if (path.size() == 1) return MoveTo(path.front()) + "click 1";
    std::string commands = fmt::format("sleep {} {}mousedown 1 ", SETTLE_SECONDS, MoveTo(path.front()));
    for (const Vec2& point : path) commands += fmt::format("{}sleep {} ", MoveTo(point), POINT_SECONDS);
    return commands + "mouseup 1";
}

}  // namespace

bool PlayInRealWindow(const std::filesystem::path& folder, const std::string& arguments,
                      const std::vector<MouseStep>& steps) {
    std::string script;
    // Each step must stay on one line, so `until` can't hold a newline.
    for (const MouseStep& step : steps)
        script += fmt::format("{}|{}|{}\n", step.times, step.until, Commands(step.path));
    Files::Write(folder / "steps", script);
    // The paths are quoted for the shell but `arguments` is not, so it can carry several words.
    // With -a, xvfb-run picks a free display number.
    const std::string command = fmt::format(
        "xvfb-run -a -s '-screen 0 1280x1024x24' sh '{0}' '{1}/steps' '{1}/log' '{2}/../bin/minigolf' "
        "--data-dir '{1}/window' {3}",
        FixturePath("use-mouse.sh").string(), folder.string(), Assets::ProgramFolder().string(), arguments);
    return std::system(command.c_str()) == 0;
}

}  // namespace Testing
