/*
 * Drives whole attempts through the windows and checks when one costs energy. Playing and winning
 * are free, while losing, or leaving by the reply window's replay or map, takes the level's price
 * once. The tests start from the fixture's purse or set their own, tap their way through, and read
 * the balance after the next window or scene has come up. When energy runs out, the shortage
 * window must offer a way on or a way back.
 */
#include "play/hud/HudTest.h"
#include "ui/level/WindowGameReply.h"

namespace Golf::UI {
namespace {

using EnergyRuleTest = HudTest;

TEST_F(EnergyRuleTest, PlayingAndWinningCostNothing) {
    // The purse holds exactly one attempt's price, so any charge for playing or winning would show
    // as 0.
    SetPurse(100, 1);
    Play();
    SinkIt();
    Tap("WindowWinGame.OnPressReplay");
    UntilControl("WindowPlayLevel.OnPressPlay");
    EXPECT_EQ(energy(), 1);
}

TEST_F(EnergyRuleTest, ALossChargesOnceAndTheRetryNothingMore) {
    Play();
    WasteHits();
    Tap("WindowAdditionalHits.Lose");
    Step(0.4);
    EXPECT_FALSE(CanTap("WindowLoseGame.OnPressRetry")) << "a quick retry would skip the charge";
    UntilControl("WindowLoseGame.OnPressRetry");
    // The fixture's 10 less the price of 1. The same value is read again after the retry, which
    // would show 8 if it charged a second time.
    EXPECT_EQ(energy(), 9);
    Step(0.3);
    EXPECT_TRUE(Shows("-1"));
    Step(3);
    Tap("WindowLoseGame.OnPressRetry");
    UntilControl("WindowPlayLevel.OnPressPlay");
    EXPECT_EQ(energy(), 9);
    EXPECT_EQ(log.Count("spend_virtual_currency"), 1);
}

TEST_F(EnergyRuleTest, FromThePauseWindowReplayAndMapChargeButStayingAndArenasDoNot) {
    Play();
    Pause();
    Tap("WindowPause.OnClickReplay");
    Tap("WindowGameReply.Close");
    EXPECT_EQ(energy(), 10);

    Pause();
    Tap("WindowPause.OnClickReplay");
    Tap("WindowGameReply.OnClickReply");
    // Called directly, so the handler itself has to ignore the repeat: a second charge would leave
    // 8 instead of 9.
    FindComponent<WindowGameReply>()->OnClickReply();  // a second tap
    UntilControl("WindowPlayLevel.OnPressPlay");
    EXPECT_EQ(energy(), 9);

    Play();
    Pause();
    Tap("WindowPause.OnClickMap");
    Tap("WindowGameReply.OnClickExit");
    UntilScene(1);
    EXPECT_EQ(energy(), 8);

    Play();
    Pause();
    Tap("WindowPause.OnClickArenas");
    UntilScene(1);
    EXPECT_EQ(energy(), 8);
    EXPECT_EQ(Look()["screen"], Json("battle"));
}

TEST_F(EnergyRuleTest, WithoutEnergyPlayOffersItForAVideoOrForCoins) {
    SetPurse(100, 0);
    // With a price of 2, the single energy from the video is still too little, so the next tap on
    // play brings the shortage window back for the purchase.
    lane.data.playPrice.Value = 2;
    OpenLevel();
    Tap("WindowPlayLevel.OnPressPlay");
    Tap("WindowNoCurrency.OnPressFree");
    WatchAd();
    EXPECT_EQ(energy(), 1);

    Tap("WindowPlayLevel.OnPressPlay");
    Tap("WindowNoCurrency.OnPressBuy");
    // The video's 1 plus the 5 that were bought.
    EXPECT_EQ(energy(), 6);
    EXPECT_LT(coins(), 100);

    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");
    // Starting the level takes nothing, although it costs 2.
    EXPECT_EQ(energy(), 6);
}

TEST_F(EnergyRuleTest, APlayerWithNothingIsNeverTrapped) {
    Play();
    // Emptied only after play has begun, because with no energy the play button would open the
    // shortage window instead.
    SetPurse(0, 0);
    Pause();
    Tap("WindowPause.OnClickReplay");
    Tap("WindowGameReply.OnClickReply");
    UntilControl("WindowNoCurrency.Close");
    EXPECT_FALSE(CanTap("WindowNoCurrency.OnPressBuy"));
    Tap("WindowNoCurrency.Close");
    Tap("WindowGameReply.Close");
    EXPECT_FALSE(isAnyWindowOpen());

    OpenLevel();
    Tap("[Button] Map");
    UntilScene(1);
}

}  // namespace
}  // namespace Golf::UI
