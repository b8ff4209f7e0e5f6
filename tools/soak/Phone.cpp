/*
 * Owns the game's driver across restarts and carries clock, seed and played time from one start to
 * the next. Commands pass through Try, which notes them, runs them and then checks the journal for
 * a fault. Look also records the places it finds, which makes up the run's coverage.
 */
#include "soak/Phone.h"

#include "drive/Commands.h"
#include "drive/Look.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "foundation/flow/GameFlow.h"

namespace Soak {
namespace {

constexpr std::int64_t FIRST_START = 1'800'000'000;  // Unix seconds

}  // namespace

// Seed 3 becomes 3 * 2^32, and its first start uses that plus 1, which leaves the low 32 bits for
// counting starts.
Phone::Phone(std::filesystem::path dataFolder, std::uint64_t seed, Journal& journal) : journal(journal) {
    // Each start counts the seed up, and must not meet that of a neighbouring run.
    options.runtime = {
        .dataFolder = std::move(dataFolder), .seed = seed << 32, .startClock = FIRST_START, .isSimulated = true};
}

void Phone::Start(glm::ivec2 screen, std::int64_t secondsLater) {
    // Comes first because it moves startClock to the time that the old game reached; secondsLater
    // is added to that.
    Quit();
    journal.Note(fmt::format("start at {}x{}, {} s later", screen.x, screen.y, secondsLater));
    options.runtime.width = screen.x;
    options.runtime.height = screen.y;
    ++*options.runtime.seed;
    *options.runtime.startClock += secondsLater;
    driver.emplace(options);
    CheckLog();
}

void Phone::Quit() {
    if (!driver) return;
    journal.Note("quit");
    // Read while the driver exists, since secondsPlayed leaves out the running game without one.
    // After 100 s in earlier starts and 20 s in this one it stores 120, and the total stays the
    // same after the reset.
    secondsBefore = secondsPlayed();
    options.runtime.startClock = Clock::UnixSeconds() + 1;
    driver.reset();
    // After the reset, so that faults logged while the game shuts down count too.
    CheckLog();
}

void Phone::Uninstall() {
    Quit();
    journal.Note("uninstall");
    for (const auto& entry : std::filesystem::directory_iterator(options.runtime.dataFolder)) {
        if (entry.path().filename() != "server") std::filesystem::remove_all(entry);
    }
}

bool Phone::Try(std::string_view verb, Json arguments) {
    // Noted before the command runs, so the history names it even if it never returns. The game
    // must be running, as the driver is used unchecked below.
    journal.Note(fmt::format("{:.2f} s: {} {}", secondsPlayed(), verb, arguments.Dump()));
    arguments.Set("do", verb);
    Json answer;
    try {
        // Not Driver::Execute, which answers an exception of the game as it does a command that cannot be done.
        Drive::FindCommand(verb)(*driver, arguments, answer);
    } catch (const Drive::CommandError& refusal) {
        journal.Note(refusal.what());
        // A refused command may still have logged a fault, and that outweighs the refusal.
        CheckLog();
        return false;
    }
    CheckLog();
    return true;
}

void Phone::Touch(std::string_view phase, Vec2 position, int finger) {
    Try("pointer", Json::Object{{"phase", phase}, {"finger", finger}, {"x", position.x}, {"y", position.y}});
}

void Phone::Resize(glm::ivec2 screen) {
    journal.Note(fmt::format("resize to {}x{}", screen.x, screen.y));
    Screen::SetSize(screen.x, screen.y);
}

void Phone::Draw() {
    journal.Note("draw");
    driver->graphics().DrawFrame();
    CheckLog();
}

Json Phone::Look() {
    using Golf::Core::GameFlow;
    Json look;
    Drive::Look(*driver, {}, look);
    if (look["screen"].IsString()) journal.Visit("screen " + look["screen"].AsString());
    for (const Json& window : look["windows"].AsArray()) journal.Visit("window " + window.AsString());
    if (const Json& level = look["level"]; !level.IsNull()) {
        const std::string mode = GameFlow::IsPlayingBattleMode() ? "battle" : "quest";
        journal.Visit(fmt::format("{} state {}", mode, level["state"].AsString()));
        journal.Visit(fmt::format("{} world {}", mode, GameFlow::CurrentWorld()));
        // Padded to three digits so that the journal's sorted map lists course 7 before course 12.
        journal.Visit(fmt::format("course {:03}", level["number"].AsInt()));
    }
    return look;
}

double Phone::secondsPlayed() const {
    return secondsBefore + (driver ? Time::realtimeSinceStartup() : 0);
}

void Phone::CheckLog() const {
    // The journal never clears its fault, so after the first Failure each later check throws
    // again.
    if (const auto fault = journal.fault()) throw Failure(*fault);
}

}  // namespace Soak
