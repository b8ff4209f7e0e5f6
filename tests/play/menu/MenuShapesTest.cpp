/*
 * Walks a booted game through its menu windows and screens and inspects each under every shape
 * that Testing::ScreenShapes() gives. Both tests start at home with five levels won and depend on
 * the order of their steps, since a window must be closed before what lies under it can be
 * reached. The web host is built midway, because the empty list has to be seen before the filled
 * one.
 */
#include "courses/proof/Replay.h"
#include "play/menu/GamesHost.h"
#include "play/menu/MenuTest.h"
#include "support/play/OnEveryScreen.h"
#include "ui/options/WindowMergeProgress.h"
#include "ui/windows/WindowsManager.h"

namespace Golf {
namespace {

// Six of the maker's other games, each with its picture.
constexpr const char* OTHER_GAMES = R"({"games": [
    {"name": "Bowling Buddies", "thumb": "/art/1.png"}, {"name": "Darts Duel", "thumb": "/art/2.png"},
    {"name": "Pocket Pool", "thumb": "/art/3.png"}, {"name": "Curling Cup", "thumb": "/art/4.png"},
    {"name": "Table Tennis Tour", "thumb": "/art/5.png"}, {"name": "Skee Ball", "thumb": "/art/6.png"}]})";

// The keys must equal the "thumb" paths in OTHER_GAMES, which count from 1: index 0 makes
// /art/1.png and index 5 makes /art/6.png. Each pair holds the top and the bottom colour that
// Thumbnail blends.
GamesHost::Pictures OtherGamesPictures() {
    constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 6> COLOURS{{{0xFF8577, 0xF5484F},
                                                                              {0x55C4FF, 0x2B8CF0},
                                                                              {0x8BE847, 0x45C12E},
                                                                              {0xB58BFF, 0x8253F0},
                                                                              {0xFFE05A, 0xFFAE1F},
                                                                              {0x2FCBA4, 0x14907F}}};
    GamesHost::Pictures pictures;
    for (std::size_t i = 0; i < COLOURS.size(); ++i) {
        pictures[fmt::format("/art/{}.png", i + 1)] =
            GamesHost::Thumbnail(Color::Hex(COLOURS[i].first), Color::Hex(COLOURS[i].second));
    }
    return pictures;
}

class MenuShapesTest : public Testing::OnEveryScreen<MenuTest> {
protected:
    MenuShapesTest() : OnEveryScreen("menu") {}

    static UI::WindowsManager& windows() { return UI::WindowsManager::instance(); }
};

// The windows that few players see, each with the control that leads out of it.
TEST_P(MenuShapesTest, EveryPromptFitsTheScreen) {
    // Five wins leave level 6 as the next to play, which the rating step further down relies on.
    StartAtHome(5);
    Press("WindowOptions.Open");
    Inspect("options", "WindowOptions.Close");

    Press("WindowMoreGames.Open");
    Inspect("more-games-empty", "WindowMoreGames.Close");
    EXPECT_TRUE(Shows("Nothing here yet"));
    Press("WindowMoreGames.Close");
    // The constructor points the settings at this host, so the window opened next finds six games
    // where it just found none. The host must outlive that window, and here it lives to the end of
    // the test.
    const GamesHost host(folder.path(), OTHER_GAMES, OtherGamesPictures());
    Press("WindowMoreGames.Open");
    Step(1);
    Inspect("more-games", "GameItem.OnLinkClick#4");
    Press("WindowMoreGames.Close");

    // Cancelling the log-in is what raises the alert.
    Tap("WindowOptions.OnClickConnect");
    Tap("DialogLogIn.OnClickCancel");
    Inspect("alert", "WindowAlert.OnClickOk");
    Press("WindowAlert.OnClickOk");

    // No control leads to or out of this window, so code opens and closes it, and it is
    // photographed rather than inspected with the name of a control.
    windows().windowWait->Open();
    Step(1);
    Photograph("wait");
    EXPECT_TRUE(UiInspector::Controls().empty()) << "nothing beneath takes a tap";
    windows().windowWait->Close();

    // The callback ignores the choice, as only the window itself is looked at here.
    windows().windowMerge->Open([](bool) {});
    Inspect("merge", "WindowMergeProgress.OnClickCloud");
    EXPECT_TRUE(CanTap("WindowMergeProgress.OnClickLocal"));
    Press("WindowMergeProgress.OnClickLocal");
    Press("WindowOptions.Close");

    // The first win with three stars beyond the first few levels asks for a rating.
    Do(R"({"do":"level","number":6})");
    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");
    // The stored shots for level 6 have to win it with three stars, or the rating window would not
    // follow.
    Replay(Courses::Replay::PathOf(6));
    Tap("WindowWinGame.OnPressNext");
    UntilWindow("WindowRateUs");
    Inspect("rate-us", "WindowRateUs.OnClickLike", 2);  // after the prize has flown to the top bar
    EXPECT_TRUE(CanTap("WindowRateUs.OnClickDontLike"));
    Press("WindowRateUs.OnClickDontLike");

    // Changes a copy of the game data, hands it back and loads the main menu again, where the
    // update window is expected. This comes last because that window stays up after its button is
    // pressed and covers the rest.
    GameData settings = ProgressManager::gameData();
    settings.security.HARD_LOCK_CHINA = 1;
    ProgressManager::SetGameData(settings);
    Core::GameFlow::instance().LoadMainMenu(UI::ScreenID::quest, false);
    SettleAtHome();
    Inspect("update", "WindowUpdateNeed.OnClickOk");
}

TEST_P(MenuShapesTest, EveryScreenFitsTheScreen) {
    StartAtHome(5);
    // A count of 64 is enough for a tier to be claimed, so the claim button is there to inspect.
    SetRecord(R"({"Achievement": [{"ID": "HitsBall", "value": 64, "state": 0}]})");
    Inspect("map", "[Button] Level (6)");
    Press("PanelMainMenu.shop");
    Inspect("shop", "ButtonShop.OnClickBuy#5");
    Press("PanelMainMenu.leaderboard");
    Inspect("achievements", "AchievementUI.ClaimButton");
    Press("ButtonTab.OnClick#2");
    // With the second tab open, the control to look for is the first tab, which leads back.
    Inspect("leaderboard", "ButtonTab.OnClick");
    Press("PanelMainMenu.quest");
    Press("WindowSpinWheel.Open");
    Inspect("wheel", "WindowSpinWheel.OnClickSpin");
    Press("WindowSpinWheel.Close");

    Press("WindowOptions.Open");
    const Vec2 about = PlaceOf("WindowOptions.OnAboutPress");
    // A drag that ends where it began is a press held still.
    Drag(about, about, 186);  // held for 3 s
    Inspect("about", "WindowPopUp.Close");
}

// Without this line the TEST_P bodies above have no parameters to run with.
INSTANTIATE_TEST_SUITE_P(Screens, MenuShapesTest, Testing::ScreenShapes());

}  // namespace
}  // namespace Golf
