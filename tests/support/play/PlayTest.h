#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace Testing {

using Engine::Json;

// The whole game on a fresh data folder, played through the driver's commands. A command that fails ends the test.
// The game runs in the test's process, so a test may also look at its objects directly.
class PlayTest : public testing::Test {
protected:
    PlayTest();

    // Starts the game with `options`. Called again, it quits and starts anew on the same data folder.
    void Boot(std::int64_t secondsLater = 0);
    void Quit() { driver.reset(); }

    Json Do(const Json& command);
    Json Do(const char* commandText) { return Do(Json::Parse(commandText)); }
    // Runs a file of commands, one a line.
    void Replay(const std::filesystem::path& file);

    void Step(double seconds) { driver->Step(seconds); }
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 30) {
        return driver->StepUntil(condition, limitSeconds);
    }
    void UntilControl(std::string_view id) { Do(Json::Object{{"do", "until"}, {"control", id}}); }
    void UntilWindow(std::string_view name) { Do(Json::Object{{"do", "until"}, {"window", name}}); }
    void UntilState(std::string_view name) { Do(Json::Object{{"do", "until"}, {"state", name}}); }
    void UntilScene(int index) { Do(Json::Object{{"do", "until"}, {"scene", index}}); }

    // Waits until the control can be tapped, and taps it.
    void Tap(std::string_view id);
    // One finger down, along a straight line in that many frames, and up.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

    Json Look() { return Do(R"({"do":"look"})"); }
    bool CanTap(std::string_view id) const;
    // True when a visible text contains `text`.
    bool Shows(std::string_view text) const;
    // Overwrites those fields of the player record.
    void SetRecord(std::string_view json) { Do(Json::Object{{"do", "record"}, {"set", Json::Parse(json)}}); }
    // For the eye, while working on a scenario: writes <name>.png into $MINIGOLF_SHOTS when that is set.
    void Screenshot(std::string_view name);

    LogCapture log;
    TempFolder folder;
    Golf::App::Options options;
    std::optional<Drive::Driver> driver;

private:
    bool hasBooted = false;
};

}  // namespace Testing

namespace Engine {

void PrintTo(const Json& json, std::ostream* out);

}  // namespace Engine
