/*
 * Finds the function for a command's name and carries out what the command asks. The functions
 * read their members with Argument and throw when something is missing or fails, which
 * Driver::Execute turns into an answer. Some run frames so that the game can react; others, such
 * as those for the record or the network, only change state and leave the frames to later
 * commands.
 */
#include "drive/Commands.h"

#include <map>

#include "drive/LevelCommands.h"
#include "drive/Look.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiInspector.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "platform/net/Reachability.h"
#include "platform/notifications/NotificationCenter.h"

namespace Drive {
namespace {

using Golf::ProgressManager;
using Golf::Core::GameFlow;

constexpr double DEFAULT_TIMEOUT = 30;

// What "until" can wait for, by the member that names it.
using Condition = bool (*)(const Json& wanted);
// The order matters: a command that names both a control and a window waits for the control alone.
const std::pair<std::string_view, Condition> CONDITIONS[] = {
    {"control", [](const Json& id) { return UiInspector::FindControl(id.AsString()).has_value(); }},
    {"window", [](const Json& name) { return IsWindowOpen(name.AsString()); }},
    {"state", IsLevelInState},
    {"scene", [](const Json& index) { return Scenes::activeIndex() == index.AsInt() && !GameFlow::IsLoading(); }},
};

void Step(Driver& driver, const Json& command, Json&) {
    driver.Step(Argument<double>(command, "seconds"));
}

void Until(Driver& driver, const Json& command, Json&) {
    for (const auto& [kind, condition] : CONDITIONS) {
        if (!command.Has(kind)) continue;
        // The wanted value is held by reference, which is fine as the command outlives the wait.
        const auto holds = [condition = condition, &wanted = command[kind]] { return condition(wanted); };
        if (driver.StepUntil(holds, Argument(command, "timeout", DEFAULT_TIMEOUT))) return;
        throw CommandError(fmt::format("Timed out waiting for the {} {}", kind, command[kind].Dump()));
    }
    throw CommandError("Name a control, window, state or scene to wait for");
}

void Tap(Driver& driver, const Json& command, Json&) {
    const auto id = Argument<std::string>(command, "control");
    // The control is looked up once. Press and release take a frame each and both go to the centre
    // found here, even if the control moves in between.
    const auto control = UiInspector::FindControl(id);
    if (!control) throw CommandError(fmt::format("{} is absent, disabled or covered", id));
    driver.Pointer(TouchPhase::Began, control->centre);
    driver.Pointer(TouchPhase::Ended, control->centre);
}

// Each call sends one event and runs one frame, so a drag is a series of commands: down, one or
// more moves, up. The finger number tells several touches apart and is 0 if left out.
void Pointer(Driver& driver, const Json& command, Json&) {
    static const std::map<std::string, TouchPhase> PHASES{
        {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}};
    const auto phase = PHASES.find(Argument<std::string>(command, "phase"));
    if (phase == PHASES.end()) throw CommandError("The phase must be down, move or up");
    const Vec2 position{Argument<float>(command, "x"), Argument<float>(command, "y")};
    driver.Pointer(phase->second, position, Argument(command, "finger", 0));
}

void Type(Driver& driver, const Json& command, Json&) {
    // The text is queued first, so that the frame below can take it in.
    Input::PushText(Argument<std::string>(command, "text"));
    driver.Frame();
}

void TakeScreenshot(Driver& driver, const Json& command, Json&) {
    driver.graphics().SavePng(Argument<std::string>(command, "path"));
}

void StartLevel(Driver& driver, const Json& command, Json&) {
    const int number = Argument<int>(command, "number");
    const auto isIdle = [] { return !GameFlow::IsLoading(); };
    // A load that is already going on must end first, or the check below would take it for the
    // start of this level.
    driver.StepUntil(isIdle, DEFAULT_TIMEOUT);
    GameFlow::instance().StartQuestLevel(number, false);
    // An accepted start is loading at once, before any frame has run. If nothing loads here, the
    // game turned the number down.
    if (isIdle()) throw CommandError(fmt::format("Level {} was refused", number));
    if (!driver.StepUntil(isIdle, DEFAULT_TIMEOUT)) throw CommandError("Timed out waiting for the load");
}

void SetRecord(Driver&, const Json& command, Json&) {
    // Changes are made to a copy. If "set" is missing, the throw comes before the player's record
    // is touched.
    Golf::PlayerData record = ProgressManager::playerData();
    record.Overwrite(Argument<Json>(command, "set"));
    ProgressManager::SetPlayerData(std::move(record));
    ProgressManager::SaveAll(true);
}

void SetFocus(Driver& driver, const Json& command, Json&) {
    driver.game().SetFocus(Argument<bool>(command, "on"));
}

// As the player's click on the desktop: the notification goes, and the window comes to the front.
void ClickLast(Driver& driver, const Json&, Json& answer) {
    auto& center = Platform::NotificationCenter::instance();
    if (center.displayed().empty()) throw CommandError("No notification is shown");
    // A copy, because the click may take the notification off the list while its id and title are
    // still needed for the answer.
    const Platform::PostedNotification last = center.displayed().back();
    center.Click(last.id);
    answer.Set("id", last.id);
    answer.Set("title", last.record.title);
    driver.Frame();
}

void SetNetwork(Driver&, const Json& command, Json&) {
    Platform::Reachability::SetReachable(Argument<bool>(command, "on"));
}

void Skip(Driver&, const Json& command, Json&) {
    // Moves the clock on without playing the frames in between, unlike "step".
    Clock::Skip(Argument<double>(command, "seconds"));
}

}  // namespace

// The table is built at the first call. A command without "do" arrives here as null and gets the
// message about the expected form.
Command FindCommand(const Json& name) {
    static const std::map<std::string, Command> COMMANDS{
        {"focus", SetFocus},             //
        {"level", StartLevel},           //
        {"look", Look},                  //
        {"network", SetNetwork},         //
        {"notification", ClickLast},     //
        {"pointer", Pointer},            //
        {"record", SetRecord},           //
        {"screenshot", TakeScreenshot},  //
        {"shoot", Shoot},                //
        {"skip", Skip},                  //
        {"step", Step},                  //
        {"tap", Tap},                    //
        {"type", Type},                  //
        {"until", Until},
    };
    if (!name.IsString()) throw CommandError(R"(Expected a JSON object like {"do":"look"})");
    const auto found = COMMANDS.find(name.AsString());
    if (found == COMMANDS.end()) throw CommandError("There is no command " + name.Dump());
    return found->second;
}

}  // namespace Drive
