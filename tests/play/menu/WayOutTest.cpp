#include "play/arenas/ArenasTest.h"
#include "support/play/WayOut.h"
#include "ui/options/WindowMergeProgress.h"

namespace Golf {
namespace {

class HomeWayOutTest : public Testing::WayOut<ArenasTest> {};

// Only the update window keeps the player: an outdated game must not be played. The wait window waits on a service,
// not on the player, and closes with the service's answer.
TEST_F(HomeWayOutTest, EveryWindowOfTheMenusHasAVisibleWayOut) {
    OpenArenas(3);
    BringRival();
    Tap(ENTER);
    Leave("[Window] WindowBattleSearch", CANCEL);
    Press("PanelMainMenu.quest");

    Press("WindowSpinWheel.Open");
    Leave("[Window] WindowSpinWheel", "WindowSpinWheel.Close");

    Press("WindowOptions.Open");
    Press("WindowMoreGames.Open");
    Leave("[Window] WindowMoreGames", "WindowMoreGames.Close");
    Tap("WindowOptions.OnClickConnect");
    Tap("DialogLogIn.OnClickCancel");
    UntilWindow("WindowAlert");
    Leave("[Window] WindowAlert", "WindowAlert.OnClickOk");
    // Only a cloud account that refuses the social sign-in opens it; ConnectTest goes that way.
    UI::WindowsManager::instance().windowMerge->Open([](bool) {});
    Step(1);
    Leave("[Window] WindowMergeProgress", "WindowMergeProgress.OnClickLocal");
    Leave("[Window] WindowOptions", "WindowOptions.Close");

    Press("WindowOptions.Open");
    const Vec2 about = PlaceOf("WindowOptions.OnAboutPress");
    Drag(about, about, 186);  // held for 3 s
    Step(1);
    Leave("[Window] About", "WindowPopUp.Close");

    ExpectEveryWindowLeftBut({"[Window] Wait", "[Window] WindowUpdateNeed"});
}

}  // namespace
}  // namespace Golf
