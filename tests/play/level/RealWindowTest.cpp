/*
 * Plays the first level twice: in the test driver, to learn where the controls are and how far to
 * pull, and then in a real window with the same points. Each step of the second run pairs a
 * gesture, or none, with a text from the game's log.
 */
#include "support/RealWindow.h"

#include "course/ball/Ball.h"
#include "course/level/LevelController.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiInspector.h"
#include "play/level/BallOnScreen.h"
#include "support/play/PlayTest.h"

namespace Golf::World {
namespace {

using RealWindowTest = Testing::PlayTest;

// A rehearsal in the driver finds out where to press; the mouse then does the same to the real program.
TEST_F(RealWindowTest, ANewPlayerHolesTheFirstLevelWithTheMouse) {
    constexpr float PUTT_POWER = 0.26f;
    const auto tapAndLocate = [this](const char* id) {
        UntilControl(id);
        Step(1);
        // Read before the tap, since the tap may take the control away.
        const Vec2 centre = UiInspector::FindControl(id)->centre;
        Tap(id);
        return centre;
    };
    Boot();
    const Vec2 guest = tapAndLocate("PanelLoading.OnClickGuest");
    const Vec2 play = tapAndLocate("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");
    Step(3);

    const std::vector<Vec2> swipe{{120, 560}, {200, 560}, {280, 560}, {360, 560}, {440, 560}};
    Drag(swipe.front(), swipe.back(), 4);
    Step(3);
    // Counted before the shot, which may log more stages; the real swipe is held to this number.
    const int tutorialStages = log.Count("tutorial_stage");

    Ball& ball = LevelController::instance().ball();
    const Json hole = Look()["level"]["hole"];
    // Put at the ball's height, so the line between them on the screen follows the ground.
    const Vec3 target(hole[0].AsFloat(), ball.transform().position().y, hole[2].AsFloat());
    const Vec2 back = Normalized(BALL - Vec2(Camera::main()->WorldToScreen(target)));
    Vec2 finger = BALL;
    driver->Pointer(TouchPhase::Began, finger);
    // Pulls away from the hole one pixel at a time until the ball reports enough power. The limit
    // of 200 keeps a pull that never gets there from looping forever.
    for (int pixels = 0; ball.shootPower < PUTT_POWER && pixels < 200; ++pixels) {
        driver->Pointer(TouchPhase::Moved, finger += back);
    }
    driver->Pointer(TouchPhase::Ended, finger);
    UntilState("InHole");

    EXPECT_TRUE(Testing::PlayInRealWindow(folder.path(), "",
                                          {{{guest}, "SignUp As Guest"},
                                           {{play}, "SendEvent: level_start"},
                                           {{}, "state = Aiming"},
                                           {swipe, "tutorial_stage", tutorialStages},
                                           {{BALL, Lerp(BALL, finger, 0.9f), finger}, "state = Shooting"},
                                           {{}, "SendEvent: level_complete"}}));
}

}  // namespace
}  // namespace Golf::World
