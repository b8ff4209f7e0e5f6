/*
 * Redirects the engine's log into memory for the length of a test, and turns leftover faults into
 * a test failure.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace Testing {
namespace {

constexpr std::size_t LINES_SHOWN = 40;

}  // namespace

LogCapture::LogCapture() {
    // Any value turns the echo on, even an empty one.
    const bool echoes = std::getenv("MINIGOLF_TEST_LOG");
    Engine::Log::Redirect([this, echoes](Engine::Log::Level level, std::string_view line) {
        // Lines may arrive from several threads.
        const std::lock_guard lock(mutex);
        if (echoes) fmt::print(stderr, "{}\n", line);
        lines.emplace_back(line);
        if (level == Engine::Log::Level::Fault) faults.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // Comes first: the redirected function holds this object and must not run once it is gone.
    Engine::Log::Redirect({});
    if (!faults.empty()) ADD_FAILURE() << faults.size() << " faults in the log, the first: " << faults.front();
    if (!testing::Test::HasFailure()) return;
    fmt::print("The log ends with:\n");
    // The minimum keeps the unsigned subtraction from wrapping: 100 lines start at 60, 12 lines at
    // 0.
    for (std::size_t i = lines.size() - std::min(lines.size(), LINES_SHOWN); i < lines.size(); ++i) {
        fmt::print("  | {:.240}\n", lines[i]);
    }
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), contains));
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mutex);
    return lines;
}

std::vector<std::string> LogCapture::TakeFaults() {
    const std::lock_guard lock(mutex);
    // Faults taken here no longer fail the test.
    return std::exchange(faults, {});
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    // Faults stay, so clearing the lines hides no error.
    lines.clear();
}

}  // namespace Testing
