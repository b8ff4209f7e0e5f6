/*
 * Checks desktop notifications by running a small script in place of the real program. The script
 * becomes the only thing on the PATH, writes down its arguments and then clicks, closes, refuses
 * or lingers according to the title. Since it runs as a separate process, tests poll for clicks
 * and log entries in real time.
 */
#include "platform/notifications/NotifySend.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/storage/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A stand-in for notify-send on the PATH: it keeps its arguments and acts as the notification's title tells it.
constexpr const char* FAKE_PROGRAM = R"(#!/bin/sh
printf '%s\n' "$@" > "${0%/*}/arguments"
case "$6" in
    click) echo default ;;
    close) exit 0 ;;
    refused) exit 1 ;;
    withdrawn) echo default; exec /bin/sleep 30 ;;
esac
)";
// Only for waiting on a child process, and long enough on a busy machine.
constexpr auto PATIENCE = 20s;

class NotifySendTest : public testing::Test {
protected:
    NotifySendTest() : path(std::getenv("PATH")) {}
    // The PATH belongs to the whole process, so later tests need the old one back.
    ~NotifySendTest() override { setenv("PATH", path.c_str(), 1); }

    void Install() {
        const auto program = programs / NotifySend::PROGRAM;
        std::ofstream(program) << FAKE_PROGRAM;
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        // Replaces the PATH instead of extending it, so the real program cannot be found. The
        // script therefore gives the full path of sleep.
        setenv("PATH", programs.path().c_str(), 1);
    }
    // Collects the clicks until the condition holds.
    std::vector<int> ClicksUntil(const std::function<bool(const std::vector<int>&)>& condition) {
        std::vector<int> clicks;
        for (const auto end = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < end;) {
            for (const int id : desktop.TakeClicks()) clicks.push_back(id);
            if (condition(clicks)) break;
            std::this_thread::sleep_for(10ms);
        }
        return clicks;
    }
    // One line for each argument. Until the script has run there is no file, and the result is
    // empty.
    std::vector<std::string> Arguments() const {
        std::ifstream file(programs / "arguments");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    Testing::LogCapture log;
    Testing::TempFolder programs;
    std::string path;
    // Declared last and so destroyed before the folder that its programs run from.
    NotifySend desktop;
};

TEST_F(NotifySendTest, AClickOnTheNotificationComesBackAsItsIdAndTheTextsActAsNoOption) {
    Install();
    desktop.Show(7, {.title = "click", .text = "--help; rm -rf ~"}, true);
    EXPECT_THAT(ClicksUntil([](const auto& clicks) { return !clicks.empty(); }), ElementsAre(7));
    // The title is the sixth argument, which is the one the script reads. The "--" before it ends
    // the options, so a text that starts with dashes stays text.
    EXPECT_THAT(Arguments(), ElementsAre("--app-name=Minigolf", "--icon=minigolf", "--urgency=low",
                                         "--action=default=Open Minigolf", "--", "click", "--help; rm -rf ~"));
}

TEST_F(NotifySendTest, ANotificationClosedOrRefusedIsNoClickAndARefusalIsLogged) {
    Install();
    desktop.Show(1, {.title = "close"}, false);
    desktop.Show(2, {.title = "refused"}, false);
    desktop.Show(3, {.title = "click"}, false);
    // Waits for both the click and the log entry, as the three programs may finish in any order.
    const auto clicks = ClicksUntil(
        [this](const auto& clicks) { return !clicks.empty() && log.Has("no notification service answered"); });
    EXPECT_THAT(clicks, ElementsAre(3));
    EXPECT_EQ(log.Count("no notification service answered"), 1);
}

TEST_F(NotifySendTest, AWithdrawnNotificationIsNoLongerHeard) {
    Install();
    desktop.Show(4, {.title = "withdrawn"}, false);
    ClicksUntil([this](const auto&) { return !Arguments().empty(); });
    // The script writes its arguments before it prints the click, so the file alone does not show
    // that the click is out.
    std::this_thread::sleep_for(100ms);
    desktop.Withdraw(4);
    desktop.Show(5, {.title = "click"}, false);
    EXPECT_THAT(ClicksUntil([](const auto& clicks) { return !clicks.empty(); }), ElementsAre(5));
}

TEST_F(NotifySendTest, WithoutTheProgramNothingIsShownAndTheGameGoesOn) {
    // Nothing was installed, so this folder is empty.
    setenv("PATH", programs.path().c_str(), 1);
    desktop.Show(1, {.title = "click"}, false);
    EXPECT_TRUE(log.Has("notify-send is missing"));
    EXPECT_TRUE(desktop.TakeClicks().empty());
}

}  // namespace
}  // namespace Platform
