#include "courses/proof/Replay.h"
#include "play/cloud/CloudTest.h"

namespace Golf {
namespace {

using Core::GameFlow;

// A player who sits down for a few levels at a time, taps only what is on the screen, and buys nothing.
class CampaignTest : public CloudTest {
protected:
    static constexpr int LAST_LEVEL = GameFlow::LEVEL_NUM_TOTAL_HARDCODE;
    static constexpr int LEVELS_A_SITTING = 7;
    static constexpr std::int64_t NIGHT_SECONDS = 8 * 3600;
    static constexpr double REACH_LIMIT = 30;  // seconds

    // Waits for a control, and sends away whatever comes up before it. It taps in the first frame that it can, as a
    // replay does, so that the props of the level meet its first shot in the phase that the replay expects.
    void Reach(std::string_view control) {
        const auto isThere = [&] {
            for (const char* dismissal : {"PlaceholderAdView.OnClickClose", "WindowRateUs.OnClickDontLike"}) {
                if (CanTap(dismissal)) Tap(dismissal);
            }
            return CanTap(control);
        };
        for (double waited = 0; waited < REACH_LIMIT && !isThere(); waited += Drive::Driver::FRAME) {
            Step(Drive::Driver::FRAME);
        }
        Tap(control);
    }

    void Win(int level) {
        Reach("WindowPlayLevel.OnPressPlay");
        ASSERT_EQ(GameFlow::CurrentLevel(), level);
        UntilState("Aiming");
        Replay(Courses::Replay::PathOf(level));
        UntilControl("WindowWinGame.OnPressHome");
    }

    void GoOnTo(int level) {
        if (level % LEVELS_A_SITTING != 0) {
            const bool wasAskedToRate = record().Settings.RateUsShown;
            Tap("WindowWinGame.OnPressNext");
            if (record().Settings.RateUsShown != wasAskedToRate) Reach("WindowWinGame.OnPressNext");
            return;
        }
        // Every other time the game is closed right on the win window.
        if (level % 2 == 0) GoHome();
        Boot(NIGHT_SECONDS);
        UntilScene(GameFlow::SCENE_INDEX_HOME);
        Reach(fmt::format("[Button] Level ({})", level));
    }

    void GoHome() {
        Tap("WindowWinGame.OnPressHome");
        Reach("PanelMainMenu.quest");
    }
};

TEST_F(CampaignTest, EndsWithThreeStarsOnEveryLevelHereAndInTheCloud) {
    StartAsGuest();
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        if (level > 1) GoOnTo(level);
        ASSERT_NO_THROW(Win(level));
        ASSERT_FALSE(HasFailure());
    }
    GoHome();
    Step(SETTLE_SECONDS);

    Boot();
    UntilScene(GameFlow::SCENE_INDEX_HOME);
    const Json cloud = CloudCopy();
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        EXPECT_EQ(record().GetLevelSave(level).Stars, 3) << level;
        EXPECT_EQ(cloud["Levels"][level]["Stars"], 3) << level;
    }
}

}  // namespace
}  // namespace Golf
