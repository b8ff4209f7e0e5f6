/*
 * Follows a hole in one through the win window and out by its various exits. The tests cover the
 * counting score and stars, coins still in flight, the rating question, the end of the levels and
 * the ads shown on the way out. HoleInOne opens and wins the level in lane.data, while Advance
 * first sets the record, the level number and a following level. Much of the state outlives an
 * attempt, so the order of attempts within a test matters.
 */
#include "foundation/flow/GameFlow.h"
#include "play/hud/HudTest.h"
#include "services/ads/AdsHelper.h"
#include "ui/level/WindowWinGame.h"

namespace Golf::UI {
namespace {

class WinWindowTest : public HudTest {
protected:
    WinWindowTest() {
        lane.AddPickUp("Coin", {0, -1.6f});
        lane.AddPickUp("Coin", {0, -2.2f});
        // Low enough for a hole in one to light all the stars.
        lane.data.scoreMax = 500;
    }

    void HoleInOne() {
        OpenLevel();
        Tap("WindowPlayLevel.OnPressPlay");
        UntilState("Aiming");
        Shoot(Lane::AHEAD, Lane::HOLING_POWER);
        UntilWindow("WindowWinGame");
    }

    // For 6, levels 1 to 5 are saved as won, level 7 is made available for the next button, and
    // the course becomes level 6. It has to come before HoleInOne, which opens the course by its
    // number.
    void Advance(int number) {
        SetLevelsWon(number - 1);
        World::TracksContainer::instance().Put("Quest", Lane(number + 1).data);
        lane.data.num = number;
    }

    static WindowWinGame& window() { return *FindComponent<WindowWinGame>(); }
};

TEST_F(WinWindowTest, CountsUpLightsTheStarsAndOnlyThenLetsThePlayerGo) {
    HoleInOne();
    std::set<int> scoresShown;
    int lastScore = 0;
    ASSERT_TRUE(StepUntil([&] {
        const int score = std::stoi(window().textScore->text());
        // std::exchange stores the new score and returns the previous one, so each score is
        // compared with the one before it and may not fall.
        EXPECT_GE(score, std::exchange(lastScore, score));
        scoresShown.insert(score);
        return CanTap("WindowWinGame.OnPressNext");
    }));
    // The set drops repeats from frames that show the same number, leaving the distinct steps of
    // the count.
    EXPECT_EQ(scoresShown.size(), 20u);
    EXPECT_EQ(lastScore, level().data().score);
    for (const Star* star : window().panelStars->stars) EXPECT_TRUE(star->IsVisible());

    EXPECT_EQ(coins(), 100) << "credited before the icons arrived";
    Step(2);
    // The 100 at the start, two coins from the lane and 25 for the quest.
    EXPECT_EQ(coins(), 100 + 2 + 25);
    EXPECT_TRUE(Shows("127"));

    Tap("WindowWinGame.OnPressLike");
    EXPECT_FALSE(CanTap("WindowWinGame.OnPressHate"));
    EXPECT_EQ(log.Count("Level Likes"), 1);
}

TEST_F(WinWindowTest, LeavingAtOnceKeepsWhatIsInFlightAndTheQuestPaysOnlyOnce) {
    HoleInOne();
    Tap("WindowWinGame.OnPressReplay");
    UntilControl("WindowPlayLevel.OnPressPlay");
    // The replay was tapped while the icons were still flying, and their 27 coins must arrive all
    // the same.
    EXPECT_EQ(coins(), 127);
    EXPECT_TRUE(Shows("Completed"));

    HoleInOne();
    UntilControl("WindowWinGame.OnPressNext");
    Boot();
    // The second win adds only the two coins from the lane: 127 + 2 = 129, where a second quest
    // reward would make 154. The restart shows that they were saved.
    EXPECT_EQ(coins(), 129);
}

TEST_F(WinWindowTest, AsksForARatingOnceAfterThreeStarsBeyondLevelFive) {
    // Level 5 is too early, the first win on level 6 asks, and the second win there must not ask
    // again.
    for (const auto& [number, isAsked] : {std::pair{5, false}, {6, true}, {6, false}}) {
        Advance(number);
        HoleInOne();
        Tap("WindowWinGame.OnPressNext");
        if (isAsked) {
            Tap("WindowRateUs.OnClickDontLike");
            // The first tap on next brought up the question instead of the next level, so it is
            // tapped again.
            Tap("WindowWinGame.OnPressNext");
        }
        UntilControl("WindowPlayLevel.OnPressPlay");
        EXPECT_EQ(level().data().levelNum, number + 1);
    }
}

TEST_F(WinWindowTest, NextAfterTheLastLevelSaysThereAreNoMoreAndStays) {
    // Marks the rating as already shown, since its question would otherwise take the tap on next.
    ProgressManager::playerData().Settings.RateUsShown = true;
    SetLevelsWon(Core::GameFlow::LEVEL_NUM_TOTAL_HARDCODE - 1);
    lane.data.num = Core::GameFlow::LEVEL_NUM_TOTAL_HARDCODE;
    HoleInOne();
    Tap("WindowWinGame.OnPressNext");
    EXPECT_TRUE(Shows("No more levels"));
    Tap("WindowAlert.OnClickOk");
    EXPECT_EQ(level().data().levelNum, Core::GameFlow::LEVEL_NUM_TOTAL_HARDCODE);
    EXPECT_FALSE(log.Has("Can't load Level"));

    Tap("WindowWinGame.OnPressHome");
    UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
}

TEST_F(WinWindowTest, InterstitialsBeginAtLevelSevenAndSpareNextAndVips) {
    struct Case {
        int number;
        const char* button;
        bool isVip;
        bool showsAd;
    };
    ProgressManager::playerData().Settings.RateUsShown = true;
    // The cases share one running game. Level 7 shows an ad on replay, but not on next and not for
    // a VIP.
    for (const Case& exit : {Case{6, "OnPressReplay", false, false}, Case{7, "OnPressReplay", false, true},
                             Case{7, "OnPressNext", false, false}, Case{7, "OnPressReplay", false, true},
                             Case{7, "OnPressReplay", true, false}}) {
        SCOPED_TRACE(fmt::format("{} on level {}", exit.button, exit.number));
        // Twice the starting clock lies ahead of the game's time, so the VIP status is running; 0
        // has long expired.
        ProgressManager::playerData().Currencies.VIPExpiredTime = exit.isVip ? 2 * Testing::START_CLOCK : 0;
        Advance(exit.number);
        HoleInOne();
        Tap(fmt::format("WindowWinGame.{}", exit.button));
        // Gives an ad time to appear, because CanTap only looks and does not wait.
        Step(3);
        EXPECT_EQ(CanTap("PlaceholderAdView.OnClickClose"), exit.showsAd);
        UntilControl("WindowPlayLevel.OnPressPlay");
    }
}

TEST_F(WinWindowTest, WithAnInterstitialEveryTwoLevelStartsARefusedExitKeepsTheCountAndAShownOneResetsIt) {
    ProgressManager::playerData().Settings.RateUsShown = true;
    // The settings are changed in a copy, which takes effect only when it is set back.
    GameData settings = ProgressManager::gameData();
    settings.adSetting.SHOW_PER_LEVELS = 2;
    ProgressManager::SetGameData(settings);
    Advance(7);
    Services::Ads::AdsHelper::instance().ResetLevelCount();  // the first level of the guest's start was counted
    OpenLevel();
    std::vector<bool> shown;
    for (int exit = 0; exit < 4; ++exit) {
        Tap("WindowPlayLevel.OnPressPlay");
        UntilState("Aiming");
        Shoot(Lane::AHEAD, Lane::HOLING_POWER);
        Tap("WindowWinGame.OnPressReplay");
        Step(3);
        shown.push_back(CanTap("PlaceholderAdView.OnClickClose"));
        UntilControl("WindowPlayLevel.OnPressPlay");
    }
    // After the first start the count is 1 and the exit shows no ad. The second start makes it 2,
    // the ad is shown and the count begins again, which gives the same pair once more.
    EXPECT_THAT(shown, testing::ElementsAre(false, true, false, true));
}

}  // namespace
}  // namespace Golf::UI
