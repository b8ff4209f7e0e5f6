/*
 * Takes one battle from the offline screen to the victory on each of the screen shapes, and
 * inspects every stage for a control that must be in reach. The stages follow one another in a
 * single run, so each depends on the one before. A second test follows the entry price as it falls
 * from the coin counter.
 */
#include "play/arenas/ArenasTest.h"
#include "support/play/OnEveryScreen.h"
#include "ui/currency/Generator.h"

namespace Golf::UI {
namespace {

class ScreenShapesTest : public Testing::OnEveryScreen<ArenasTest> {
protected:
    ScreenShapesTest() : OnEveryScreen("battle") {}
};

TEST_P(ScreenShapesTest, EveryControlIsWithinReach) {
    StartAtHome(12);
    SetCoins(PURSE);
    // The network goes off before the battle screen is opened, so that the retry is the first
    // thing it shows.
    Do(R"({"do":"network","on":false})");
    Press("PanelMainMenu.battle");
    Inspect("offline", "ScreenBattle.OnClickRetry");
    Do(R"({"do":"network","on":true})");
    Press("ScreenBattle.OnClickRetry");
    TypeNickname("Birdie");
    Inspect("profile", SAVE);
    Tap(SAVE);
    Inspect("arenas", ENTER);

    BringRival();
    Tap(ENTER);
    Inspect("search", CANCEL, 2);
    MeetRival();
    Inspect("found", PLAY, 2);
    StartBattleWithRival();
    Inspect("overlay", CHAT, 6);
    Tap(CHAT);
    Inspect("chat", "UIElementEmoji.OnClickEmoji#10");
    Tap("UIElementEmoji.OnClickEmoji#3");
    Tap("WindowPause.Open");
    Inspect("pause", "WindowPause.OnClickArenas");

    ShowResult(1, {12.5f, 3}, {14, 2});
    Step(3);
    rival->Say(Battle::BattleChatMessage(Battle::Emoji::Cry));
    Inspect("result", CHAT);
    // Lets the first course's countdown run out before the final result is shown.
    Step(8);
    ShowResult(3, {12.5f, 3}, {14, 2});
    Inspect("victory", SUBMIT, 2.5);
}

// The card is under the search window at once, so the price must be seen leaving the counter it is taken from.
TEST_P(ScreenShapesTest, TheEntryPriceFallsFromTheCoinCounterInSight) {
    OpenArenas();
    Tap(ENTER);
    const Handle<GeneratedCurrency> drop = FindComponent<GeneratedCurrency>();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->text->plainText(), fmt::format("-{}", price()));
    const Vec2 counter = Canvas::WorldToScreen(Generator::instance().GetTarget(CurrencyID::Coin));
    // Both points are turned into screen positions first, so the distance is measured on the
    // screen and the drop must start within 1 of the counter.
    EXPECT_LT(glm::distance(Canvas::WorldToScreen(drop->transform().position()), counter), 1);
    // The handle turns false once the drop is gone, so the price is checked in each frame of its
    // fall.
    while (drop) {
        ExpectReadable("entry price");
        Step(Testing::FRAME);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapesTest, Testing::ScreenShapes());

}  // namespace
}  // namespace Golf::UI
