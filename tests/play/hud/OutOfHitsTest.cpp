/*
 * Covers what happens when the hits run out before the ball is holed. The constructor plays the
 * level and wastes its hits, so every test begins with the offer of more hits open. From there the
 * tests buy, watch a video or give up, and follow the game back to aiming or on to the lose
 * window. Coins and the video each help once in an attempt.
 */
#include "play/hud/HudTest.h"
#include "support/SentEvents.h"
#include "ui/level/WindowAdditionalHits.h"

namespace Golf::UI {
namespace {

class OutOfHitsTest : public HudTest {
protected:
    OutOfHitsTest() {
        Play();
        WasteHits();
        UntilWindow("WindowAdditionalHits");
    }

    static WindowAdditionalHits& offer() { return *FindComponent<WindowAdditionalHits>(true); }
};

TEST_F(OutOfHitsTest, CoinsBuyThreeHitsAndTheVideoOneUntilNothingIsLeftToOffer) {
    // One coin above the price shows the exact charge: one purchase leaves 1 coin. The hits must
    // come to 3, not 6, after the repeated call.
    SetPurse(offer().price.Value + 1, 10);
    Tap("WindowAdditionalHits.OnPressBuy");
    offer().OnPressBuy();  // a second tap
    UntilState("Aiming");
    EXPECT_EQ(level().data().hits, 3);
    EXPECT_EQ(coins(), 1);

    WasteHits();
    UntilControl("WindowAdditionalHits.OnPressFree");
    EXPECT_FALSE(CanTap("WindowAdditionalHits.OnPressBuy"));
    Tap("WindowAdditionalHits.OnPressFree");
    WatchAd();
    UntilState("Aiming");
    EXPECT_EQ(level().data().hits, 1);

    WasteHits();
    // Both ways to go on have been used, so the third time the hits run out there is no offer in
    // between.
    UntilWindow("WindowLoseGame");
    EXPECT_EQ(log.Count("level_continue_for_coins"), 1);
    EXPECT_EQ(log.Count("level_continue_for_ad"), 1);
}

TEST_F(OutOfHitsTest, AVideoThatFailsOrIsClosedEarlyGivesNothingAndStaysOnOffer) {
    // Without a network the tap yields no video, and the offer must still work once the network is
    // back.
    Do(R"({"do":"network","on":false})");
    Tap("WindowAdditionalHits.OnPressFree");
    Do(R"({"do":"network","on":true})");
    Tap("WindowAdditionalHits.OnPressFree");
    // Shorter than the 5.2 seconds that WatchAd waits, so this close comes too early for the
    // reward.
    Step(4);
    Tap("PlaceholderAdView.OnClickClose");
    Step(2);
    EXPECT_EQ(level().data().hits, 0);

    Tap("WindowAdditionalHits.OnPressFree");
    WatchAd();
    WasteHits();
    UntilControl("WindowAdditionalHits.OnPressBuy");
    EXPECT_FALSE(CanTap("WindowAdditionalHits.OnPressFree"));
}

TEST_F(OutOfHitsTest, GivingUpReportsTheLossButAnOfferThatCannotHelpOpensTheLoseWindowUnreported) {
    // With no coins the video is the only help. Once it is used, the next shortage of hits leads
    // straight to the lose window.
    SetPurse(0, 10);
    Tap("WindowAdditionalHits.OnPressFree");
    WatchAd();
    WasteHits();
    UntilWindow("WindowLoseGame");
    EXPECT_TRUE(Testing::SentEvents("level_lose").empty()) << "no offer was made, so nothing was given up";

    Tap("WindowLoseGame.OnPressRetry");
    Tap("WindowPlayLevel.OnPressPlay");
    WasteHits();
    UntilWindow("WindowAdditionalHits");
    // Gets past the first second of the offer, in which giving up is ignored.
    Step(1.2);
    offer().Lose();
    UntilWindow("WindowLoseGame");
    EXPECT_THAT(Testing::SentEvents("level_lose"), testing::ElementsAre(Json::Object{{"level", NUMBER}}));
}

TEST_F(OutOfHitsTest, GivingUpIsIgnoredForTheFirstSecond) {
    Step(0.8);
    offer().Lose();
    EXPECT_TRUE(offer().IsVisible);
    // 0.8 + 0.3 = 1.1 seconds, so the two calls fall on either side of the one-second limit.
    Step(0.3);
    offer().Lose();
    UntilWindow("WindowLoseGame");
}

}  // namespace
}  // namespace Golf::UI
