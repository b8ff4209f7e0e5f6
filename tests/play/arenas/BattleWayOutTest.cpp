#include "play/arenas/ArenasTest.h"
#include "support/play/WayOut.h"
#include "ui/windows/WindowAlert.h"

namespace Golf {
namespace {

class BattleWayOutTest : public Testing::WayOut<ArenasTest> {};

// Between courses the result counts down by itself, and the wait window waits on a service: neither waits on the
// player.
TEST_F(BattleWayOutTest, EveryWindowOfABattleHasAVisibleWayOut) {
    EnterBattleWithRival();
    Tap("WindowPause.Open");
    Leave("[Window] WindowPause", "WindowPause.Close");
    UI::WindowsManager::instance().windowAlert->Open("Battle Ended!", "", true, nullptr);
    Step(1);
    Leave("[Window] WindowAlert", "WindowAlert.OnClickOk");

    ShowResult(3, {12.5f, 3}, {14, 2});
    UntilControl(SUBMIT);
    const std::vector<std::string> windows = SceneWindows();
    Leave("[Window] WindowBattleResult", SUBMIT);
    ExpectEveryWindowLeftBut({"[Window] Wait"}, windows);
}

}  // namespace
}  // namespace Golf
