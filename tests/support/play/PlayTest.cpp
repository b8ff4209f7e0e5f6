/*
 * Runs the game in the test's process and steers it through a driver. Boot has to come first: it
 * fills the optional that commands, drags and screenshots dereference. Replay and Tap go through
 * Do, so a command that fails in either throws, while CanTap and Shows only read the interface as
 * it stands.
 */
#include "support/play/PlayTest.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/storage/Assets.h"
#include "engine/ui/UiInspector.h"

namespace Testing {

using namespace Engine;

PlayTest::PlayTest() {
    options.runtime = {.dataFolder = folder.path(), .seed = 1, .startClock = START_CLOCK, .isSimulated = true};
}

void PlayTest::Boot(std::int64_t secondsLater) {
    // The first start keeps the fixed clock. A restart begins one second past the present clock
    // plus `secondsLater`; the clock is read before emplace destroys the old driver.
    if (std::exchange(hasBooted, true)) options.runtime.startClock = Clock::UnixSeconds() + 1 + secondsLater;
    driver.emplace(options);
}

Json PlayTest::Do(const Json& command) {
    Json answer = driver->Execute(command);
    if (answer["ok"] != true) {
        Json look = driver->Execute(Json::Object{{"do", "look"}});
        look.Erase("record");
        throw std::runtime_error(fmt::format("{}: {}\n{}", command.Dump(), answer["error"].AsString(), look.Dump()));
    }
    return answer;
}

void PlayTest::Replay(const std::filesystem::path& file) {
    std::istringstream lines(Assets::Read(file.string()));
    for (std::string line; std::getline(lines, line);) Do(line.c_str());
}

void PlayTest::Tap(std::string_view id) {
    UntilControl(id);
    Do(Json::Object{{"do", "tap"}, {"control", id}});
}

void PlayTest::Drag(Vec2 from, Vec2 to, int frames) {
    driver->Pointer(TouchPhase::Began, from);
    // With 10 frames the moves land at 0.1, 0.2 and so on to 1, so the finger is already at `to`
    // when it lifts.
    for (int i = 1; i <= frames; ++i) driver->Pointer(TouchPhase::Moved, Lerp(from, to, float(i) / float(frames)));
    driver->Pointer(TouchPhase::Ended, to);
}

bool PlayTest::CanTap(std::string_view id) const {
    return UiInspector::FindControl(id).has_value();
}

bool PlayTest::Shows(std::string_view text) const {
    return testing::Value(UiInspector::Texts(), testing::Contains(testing::HasSubstr(std::string(text))));
}

void PlayTest::Screenshot(std::string_view name) {
    if (const char* shots = std::getenv("MINIGOLF_SHOTS")) {
        driver->graphics().SavePng(fmt::format("{}/{}.png", shots, name));
    }
}

}  // namespace Testing

void Engine::PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}
