/*
 * Plays the first level as a new player would, through touches on a booted game, and checks what
 * the tutorial allows at each step. The fixture's constructor taps its way from the loading panel
 * to the first aiming state, so each test starts with the camera lesson still to be done. The
 * tests then turn the camera and shoot, and read the outcome from the tutorial stage, the camera
 * yaw, the log and the player's record.
 */
#include <gmock/gmock.h>

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/level/LevelController.h"
#include "course/tutorial/TutorialStart.h"
#include "foundation/progress/ProgressManager.h"
#include "play/level/BallOnScreen.h"
#include "support/play/PlayTest.h"

namespace Golf::World {
namespace {

using Stage = TutorialStart::Stage;

class FirstLevelTest : public Testing::PlayTest {
protected:
    FirstLevelTest() {
        Boot();
        Tap("PanelLoading.OnClickGuest");
        Tap("WindowPlayLevel.OnPressPlay");
        UntilState("Aiming");
        Step(1.2);
    }

    static LevelController& level() { return LevelController::instance(); }

    // Straight at the hole, with about the power for the distance, until the ball is in.
    void PuttOut() {
        // Ball and hole are read anew for each shot, so a putt that stops short is followed by one
        // from the new lie. The loop ends on any state but Aiming, a loss included, so the caller
        // has to check for InHole itself.
        while (level().state() == LevelState::Aiming) {
            const Json seen = Look()["level"];
            const Vec3 way(seen["hole"][0].AsDouble() - seen["ball"][0].AsDouble(), 0,
                           seen["hole"][2].AsDouble() - seen["ball"][2].AsDouble());
            // Height is left out of the distance. With the hole 2 units away the power is 0.07 +
            // 0.073 * 2 = 0.216.
            Do(Json::Object{{"do", "shoot"}, {"yaw", YawOf(way)}, {"power", 0.07f + 0.073f * glm::length(way)}});
            StepUntil([] { return level().state() != LevelState::Shooting; });
        }
    }
};

TEST_F(FirstLevelTest, ANewPlayerLearnsToPlayWinsMovesOnAndKeepsTheResult) {
    EXPECT_TRUE(Shows("turn"));
    Screenshot("tutorial-camera");
    Drag({150, 230}, {390, 230});
    Step(1.5);
    EXPECT_EQ(TutorialStart::stage(), Stage::aim);
    EXPECT_NEAR(level().cameraController().yaw(), TutorialStart::CAMERA_ANGLE, 0.01);
    EXPECT_TRUE(Shows("Pull back"));
    Screenshot("tutorial-aim");

    const int coinsBefore = ProgressManager::playerData().Currencies.Coins;
    PuttOut();
    ASSERT_EQ(level().state(), LevelState::InHole);
    EXPECT_EQ(TutorialStart::stage(), Stage::end);
    EXPECT_EQ(log.Count("tutorial_complete"), 1);

    UntilControl("WindowWinGame.OnPressNext");
    const LevelSave result = level().data().ToSave();
    EXPECT_GT(result.Stars, 0);
    Tap("WindowWinGame.OnPressNext");
    UntilControl("WindowPlayLevel.OnPressPlay");
    EXPECT_EQ(level().data().levelNum, 2);
    EXPECT_EQ(log.Count("SendEvent: level_up"), 1);

    Boot();
    UntilScene(1);
    EXPECT_EQ(ProgressManager::playerData().GetLevelSave(1), result);
    EXPECT_GT(result.Coins, 0);
    // A lower bound, so coins earned from anything else in between do not fail it.
    EXPECT_GE(ProgressManager::playerData().Currencies.Coins, coinsBefore + result.Coins);
}

TEST_F(FirstLevelTest, TheBallStaysLockedUntilTheCameraWasTurnedAndTheCameraUntilTheShot) {
    EXPECT_LT(level().cameraController().yaw(), TutorialStart::CAMERA_ANGLE);
    Drag(BALL, BALL - Vec2(0, 120));
    EXPECT_EQ(level().state(), LevelState::Aiming);
    EXPECT_EQ(TutorialStart::stage(), Stage::moveCamera);

    Drag({150, 230}, {390, 230});
    Step(1.2);
    // Swiping back must change nothing: once the lesson's angle is reached, the camera is locked
    // until the shot.
    Drag({390, 230}, {150, 230});
    EXPECT_NEAR(level().cameraController().yaw(), TutorialStart::CAMERA_ANGLE, 0.01);

    Drag(BALL, BALL + Vec2(60, -30));
    Step(1);
    EXPECT_EQ(TutorialStart::stage(), Stage::end);
    EXPECT_FALSE(Shows("Pull back"));
    EXPECT_TRUE(level().cameraController().AllowRotation);
}

TEST_F(FirstLevelTest, ARecordThatIsReplacedInMidLessonLeavesNothingLocked) {
    SetRecord(R"({"Tutorial":{"StartStage":99}})");
    Drag({150, 230}, {390, 230});
    Step(1.2);
    EXPECT_FALSE(level().ball().isDisableShooting);

    // The record is replaced again before the shot, so that both the turn and the shot meet a
    // lesson whose record already says 99.
    SetRecord(R"({"Tutorial":{"StartStage":99}})");
    Drag(BALL, BALL + Vec2(60, -30));
    Step(1);
    EXPECT_TRUE(level().cameraController().AllowRotation);
}

}  // namespace
}  // namespace Golf::World
