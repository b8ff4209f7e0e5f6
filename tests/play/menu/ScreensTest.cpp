/*
 * Moves between the four home screens by swipe, by the bottom bar and from code, and checks what
 * they and the top bar show. The screens lie in the order quest, shop, battle, leaderboard, and a
 * swipe to the left goes to the next. A slide takes time, so a test lets it finish before it calls
 * ExpectAtRest.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/menu/MenuTest.h"
#include "ui/lists/ListElement.h"
#include "ui/lists/PanelList.h"
#include "ui/menu/ScreenManager.h"

namespace Golf {
namespace {

class ScreensTest : public MenuTest {
protected:
    void Swipe(Vec2 by) {
        Drag({270, 300}, Vec2(270, 300) + by);
        Step(0.8);
    }

    // Exactly the current screen is drawn, in its place and opaque.
    static void ExpectAtRest() {
        for (const UI::ScreenBase* screen : FindComponents<UI::ScreenBase>()) {
            const bool isCurrent = screen == UI::ScreenManager::instance().currentScreen();
            EXPECT_EQ(screen->canvas->enabled(), isCurrent) << screen->gameObject().name;
            // The other screens may keep whatever opacity and place their last slide left them,
            // since their canvas is off.
            if (!isCurrent) continue;
            EXPECT_EQ(screen->canvasGroup->alpha, 1);
            EXPECT_EQ(screen->rect->anchoredPosition(), screen->startPosition());
        }
    }
};

TEST_F(ScreensTest, SwipesWalkAlongTheFourScreensAndBounceOffTheEnds) {
    StartAtHome();
    Swipe({200, 0});
    EXPECT_TRUE(Heard("cantDo"));
    EXPECT_EQ(Screen(), "quest");
    // The leaderboard is named twice because the last swipe has nowhere to go and must leave it in
    // place.
    for (const char* next : {"shop", "battle", "leaderboard", "leaderboard"}) {
        Swipe({-200, 0});
        EXPECT_EQ(Screen(), next);
        ExpectAtRest();
    }
    EXPECT_TRUE(Shows("Awards"));
    Swipe({200, 0});
    EXPECT_EQ(Screen(), "battle");
}

TEST_F(ScreensTest, ShortOrSlantedSwipeSlidesBack) {
    StartAtHome();
    // The first swipe is level but short, where 200 is enough in the test above. The second is
    // long but strays 200 upright for 250 across, and the third goes further upright than across.
    for (const Vec2& by : {Vec2(-90, 0), Vec2(-250, 200), Vec2(-120, -250)}) {
        Swipe(by);
        EXPECT_EQ(Screen(), "quest");
        ExpectAtRest();
    }
}

TEST_F(ScreensTest, BottomBarSwitchesEvenWhenHammeredAndRefusesTheActiveButton) {
    StartAtHome();
    // Tap does not wait as Press does, so each switch is asked for while the one before may still
    // be sliding. The last one asked for has to win.
    for (const char* screen : {"shop", "leaderboard", "quest", "battle", "shop"})
        Tap(fmt::format("PanelMainMenu.{}", screen));
    Step(1);
    EXPECT_EQ(Screen(), "shop");
    EXPECT_TRUE(Shows("Shop") && Shows("100"));
    ExpectAtRest();

    Press("PanelMainMenu.shop");
    EXPECT_TRUE(Heard("cantDo"));
}

TEST_F(ScreensTest, TapOnTheBarThatSlipsSidewaysStillShowsItsScreen) {
    StartAtHome();
    // A slip of 6 pixels has to count as a tap on the button and not as the start of a swipe.
    Drag(PlaceOf("PanelMainMenu.leaderboard"), PlaceOf("PanelMainMenu.leaderboard") + Vec2(6, 0), 3);
    Step(1);
    EXPECT_TRUE(Shows("Play 25 shots"));
    ExpectAtRest();
}

TEST_F(ScreensTest, NothingBeneathAWindowTakesATapOrASwipe) {
    StartAtHome();
    // Noted before the window opens, as afterwards these controls no longer take a tap.
    const std::vector<UiInspector::Control> beneath = UiInspector::Controls();
    Press("WindowSpinWheel.Open");
    for (const auto& [id, centre] : beneath) {
        EXPECT_FALSE(CanTap(id)) << id;
        // A drag that stays in place touches the spot whether or not the control can be tapped
        // there. None of these touches, nor the swipe below, may change the screen.
        if (id.starts_with("Panel")) Drag(centre, centre, 0);
    }
    Drag({400, 120}, {100, 120});
    EXPECT_EQ(Screen(), "quest");
}

TEST_F(ScreensTest, HomeOpensOnTheScreenThatWasAskedFor) {
    StartAtHome();
    Core::GameFlow::instance().LoadMainMenu(UI::ScreenID::shop, false);
    SettleAtHome();
    EXPECT_EQ(Screen(), "shop");
    EXPECT_TRUE(Shows("Shop"));
    ExpectAtRest();
}

TEST_F(ScreensTest, EveryPictureOfTheMenusExists) {
    StartAtHome(3);
    // These are opened first so that pictures set on opening are looked at too. An image without a
    // sprite passes.
    for (const char* control : {"PanelMainMenu.leaderboard", "PanelMainMenu.quest", "WindowSpinWheel.Open"})
        Press(control);
    for (const Image* image : FindComponents<Image>(true)) {
        EXPECT_TRUE(!image->sprite || image->sprite.exists()) << image->sprite.name();
    }
}

TEST_F(ScreensTest, TopBarFollowsTheBalancesAndCountsDownOnlyWhileRecharging) {
    StartAtHome();
    EXPECT_FALSE(Shows("(+1)"));
    coins().SetValue(2480);
    energy().Add(-3);
    Step(5.5);
    // Three taken from a full 15 leave 12. Only the start of the time is compared, so anything
    // from 09:50 to 09:59 will do.
    EXPECT_TRUE(Shows("2480") && Shows("12/15") && Shows("09:5"));

    energy().Add(3);
    Step(1);
    EXPECT_FALSE(Shows("(+1)"));
    Press("PanelTopMainMenu.OnClickEnergy");
    EXPECT_EQ(Screen(), "shop");
}

TEST_F(ScreensTest, AchievementTierIsClaimedOnceAndOpensTheNext) {
    StartAtHome();
    SetRecord(R"({"Achievement": [{"ID": "HitsBall", "value": 300, "state": 0}]})");
    const int before = coins().Value();
    Press("PanelMainMenu.leaderboard");
    Press("AchievementUI.ClaimButton");
    Press("AchievementUI.ClaimButton");  // the counter had already passed the second target
    Step(FLIGHT_SECONDS);
    // A count of 300 has passed two targets, which pay 25 and 100 coins. The third is 1500, so
    // there is nothing more to claim.
    EXPECT_EQ(coins().Value(), before + 25 + 100);
    EXPECT_FALSE(CanTap("AchievementUI.ClaimButton"));
    EXPECT_TRUE(Shows("300/1500"));

    Press("ButtonTab.OnClick#2");
    EXPECT_TRUE(Shows("No rankings yet"));
    EXPECT_FALSE(Shows("300/1500"));
    Press("ButtonTab.OnClick");
    // Coming back to the tab must show the entry once and not add a second copy.
    EXPECT_EQ(std::ranges::count(UiInspector::Texts(), "300/1500"), 1);
}

// Nothing supplies rankings, so the tab says so rather than show players who do not exist.
TEST_F(ScreensTest, LeaderboardTabShowsItsEmptyStateAndNoInventedPlayers) {
    StartAtHome(3);
    // Gives the player a name that would stand out if the tab listed them.
    SetRecord(R"({"UserName": "Birdie"})");
    Press("PanelMainMenu.leaderboard");
    Press("ButtonTab.OnClick#2");
    EXPECT_TRUE(FindComponents<UI::ListElementLeaderboard>(true).empty());
    std::vector<std::string> texts;
    for (const Text* label : FindComponent<UI::PanelLeaderboard>()->gameObject().GetComponentsInChildren<Text>()) {
        texts.push_back(label->plainText());
    }
    // Each text must match exactly one of these, in any order, so a single extra label such as a
    // player's name would fail the test.
    EXPECT_THAT(texts, testing::UnorderedElementsAre("1", "2", "3", "No rankings yet",
                                                     testing::StartsWith("The podium is still empty.")));
    EXPECT_TRUE(Shows("No rankings yet"));
    EXPECT_FALSE(Shows("Birdie"));
}

}  // namespace
}  // namespace Golf
