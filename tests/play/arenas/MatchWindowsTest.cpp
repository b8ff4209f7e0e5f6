/*
 * Checks the start and result windows of a match in scenes of their own, where the MatchBench
 * controls stand in for the course of a match. Each test first calls Open, which boots the scene
 * and fixes the purse, so every later sum can be worked out from that purse, the entry price and
 * the reward.
 */
#include "battle/records/ArenaData.h"
#include "play/menu/MenuTest.h"

namespace Golf::UI {
namespace {

using namespace testing;

class MatchWindowsTest : public MenuTest {
protected:
    static constexpr int PURSE = 100;
    static constexpr const char* REPLAY = "WindowWinMultiPlayer.OnClickReplay";

    static const Battle::ArenaData& arena() { return Battle::ArenaData::All().front(); }

    void Open(std::string scene, int purse = PURSE) {
        // The scene has to be chosen before Boot.
        options.scene = std::move(scene);
        Boot();
        Step(0.1);
        // Adds the difference, not the sum itself, so the purse comes out right whatever the boot
        // left in it: from 30 coins a purse of 100 adds 70, and a purse of 0 adds -30.
        CurrenciesManager::instance().AddCurrency({CurrencyID::Coin, purse - coins().Value()});
    }
};

TEST_F(MatchWindowsTest, TheStartWindowFollowsTheRoomAndCancelRefunds) {
    Open("match-start");
    Press("MatchBench.OnClickEnter");
    EXPECT_THAT(UiInspector::Texts(), IsSupersetOf({"Arena 1", "Not Connected!", "You", "Pickle"}));
    EXPECT_EQ(coins().Value(), PURSE - arena().EnterPrice.Value);
    Screenshot("match-start");

    Press("MatchBench.OnClickLeave");
    EXPECT_FALSE(Shows("Pickle"));
    EXPECT_TRUE(Shows("You"));
    Press("MatchBench.OnClickJoin");
    EXPECT_TRUE(Shows("Pickle"));

    Press("WindowStartMultiPlayer.OnClickCancel");
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(coins().Value(), PURSE);
    EXPECT_TRUE(CanTap("MatchBench.OnClickEnter"));
}

TEST_F(MatchWindowsTest, OnlyAWinIsPaidAndAReplayCostsTheEntryPrice) {
    Open("match-result");
    Press("MatchBench.OnClickFinish");
    // If this tap counted, the entry price would be missing from the sum checked below.
    Tap(REPLAY);  // too early
    Step(FLIGHT_SECONDS + 1);
    EXPECT_TRUE(Shows("You win!"));
    EXPECT_EQ(coins().Value(), PURSE + arena().GetRewardValue());
    Screenshot("match-result");

    Press(REPLAY);
    Press("MatchBench.OnClickFinish#2");
    Step(FLIGHT_SECONDS + 1);
    EXPECT_TRUE(Shows("You lose"));
    // One reward from the win less one price for the replay: the defeat adds nothing.
    EXPECT_EQ(coins().Value(), PURSE + arena().GetRewardValue() - arena().EnterPrice.Value);
    Press("WindowWinMultiPlayer.OnClickNext");
    EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(MatchWindowsTest, AReplayThatCannotBePaidRaisesTheAlert) {
    Open("match-result", 0);
    Tap("MatchBench.OnClickFinish#3");
    Step(2);
    Press(REPLAY);
    EXPECT_THAT(Windows(), ElementsAre("WindowWinMultiPlayer", "WindowAlert"));
}

}  // namespace
}  // namespace Golf::UI
