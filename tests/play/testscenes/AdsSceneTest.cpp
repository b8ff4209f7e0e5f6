/*
 * Plays the ads test scene through its buttons and reads the outcome from the status texts, from
 * which buttons can be tapped and from the log. The fixture's constructor opens the scene and
 * initialises ads, so each test body starts with INIT at True.
 */
#include "play/testscenes/TestSceneTest.h"

namespace Golf {
namespace {

class AdsSceneTest : public TestSceneTest {
protected:
    AdsSceneTest() {
        Open("ads");
        // A constructor cannot hold ASSERT_ macros, as they return a value-less result, so a
        // failed start is recorded here and the test body still runs.
        EXPECT_TRUE(Shows("INIT:\nFalse"));
        Tap("Demo.InitAds");
        EXPECT_TRUE(UntilShows("INIT:\nTrue"));
    }
};

TEST_F(AdsSceneTest, TheBannerLoadsHidesAndShowsAgain) {
    EXPECT_FALSE(CanTap("Demo.InitAds"));
    EXPECT_FALSE(CanTap("Demo.ShowBanner"));
    Tap("Demo.LoadBanner");
    EXPECT_TRUE(UntilShows("BANNER:\nIronSource (Showing)"));
    EXPECT_TRUE(Shows("Hide"));
    EXPECT_FALSE(CanTap("Demo.LoadBanner"));

    // One button toggles the banner: this tap hides it, and the next shows it again without
    // another load.
    Tap("Demo.ShowBanner");
    Step(0.2);
    EXPECT_FALSE(Shows("Hide") || Shows("Placeholder ad"));
    Tap("Demo.ShowBanner");
    EXPECT_TRUE(UntilShows("Placeholder ad"));
}

TEST_F(AdsSceneTest, BothVideosLoadShowAndReport) {
    Tap("Demo.LoadInterstitial");
    EXPECT_TRUE(UntilShows("INTERSTITIAL:\nIronSource (Ready)"));
    EXPECT_FALSE(CanTap("Demo.LoadInterstitial"));
    Tap("Demo.ShowInterstitial");
    Tap("PlaceholderAdView.OnClickClose");
    EXPECT_TRUE(UntilShows("IronSource Interstitial Showed!"));
    EXPECT_TRUE(log.Has("[DEMO] Interstitial state: Ready"));
    EXPECT_TRUE(log.Has("[AdsManager] IronSource (PreLoadNextInterstitial) - Preload...")) << "the panel turns it on";

    Tap("Demo.LoadRewarded");
    EXPECT_TRUE(UntilShows("REWARDED:\nIronSource (Ready)"));
    Tap("Demo.ShowRewarded");
    Step(5.5);
    // The close button is tapped only if it is there after the 5.5 seconds, so the test holds
    // whether or not the ad has gone by then.
    if (CanTap("PlaceholderAdView.OnClickClose")) Tap("PlaceholderAdView.OnClickClose");
    EXPECT_TRUE(UntilShows("IronSource RewardedVideo Showed!"));
    EXPECT_TRUE(log.Has("[DEMO] Showed RewardedVideo ? True"));
}

TEST_F(AdsSceneTest, AVideoThatCannotLoadIsReportedAsFailed) {
    Do(R"({"do":"network","on":false})");
    // No load is tapped first, so with the network off the show itself has to end in a reported
    // failure.
    Tap("Demo.ShowInterstitial");
    EXPECT_TRUE(UntilShows("Interstitial Fail!"));
}

TEST_F(AdsSceneTest, AButtonQueuesItsNotification) {
    EXPECT_TRUE(Shows("Notifications queued: 3"));
    Tap("Demo.OnButton_TestNotification#4");
    EXPECT_TRUE(UntilShows("Notifications queued: 4"));
}

}  // namespace
}  // namespace Golf
