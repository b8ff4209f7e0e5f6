/*
 * Slides two menu screens in and out and reads position, alpha, canvas and status at chosen
 * moments. The fixture starts with the shop shown and the board hidden, and the tests then pass
 * false as the second argument to get a slide that takes time.
 */
#include "ui/menu/ScreenBase.h"

#include "support/EngineTest.h"

namespace Golf::UI {
namespace {

using Status = ScreenBase::Status;

class CountingScreen final : public ScreenBase {
public:
    explicit CountingScreen(ScreenID id) : ScreenBase(id) {}

    void UpdateScreen() override { ++refreshes; }

    int refreshes = 0;
};

class ScreenBaseTest : public Testing::EngineTest {
protected:
    ScreenBaseTest() {
        shop.Show(true, true);
        board.Hide(true, true);
    }

    CountingScreen& Make(ScreenID id) {
        auto& screen = Spawn<CountingScreen>(id);
        screen.canvas = screen.gameObject().AddComponent<Canvas>();
        screen.canvasGroup = screen.gameObject().AddComponent<CanvasGroup>();
        return screen;
    }

    static float x(const ScreenBase& screen) { return screen.rect->anchoredPosition().x; }

    CountingScreen& shop = Make(ScreenID::shop);
    CountingScreen& board = Make(ScreenID::leaderboard);
};

TEST_F(ScreenBaseTest, LeftScreenLeavesQuicklyWhileTheRightOneSlidesIn) {
    // With true, Hide moves to the left and Show comes from the right, so both screens travel the
    // same way.
    shop.Hide(true, false);
    board.Show(true, false);
    EXPECT_EQ(x(board), ScreenBase::PIXELS_TO_HIDE_SCREEN);
    EXPECT_TRUE(board.canvas->enabled());
    EXPECT_EQ(board.refreshes, 0);  // a frame later, with the slide

    StepFrames();
    Step(0.1);
    EXPECT_LT(x(shop), -ScreenBase::PIXELS_TO_HIDE_SCREEN / 2);
    EXPECT_GT(x(board), ScreenBase::PIXELS_TO_HIDE_SCREEN / 8);

    // About 0.26 s in, the leaving screen is done while the coming one is still on its way; that
    // one is given about 0.52 s.
    Step(0.16);
    EXPECT_EQ(shop.status, Status::Closed);
    EXPECT_FALSE(shop.canvas->enabled());
    EXPECT_EQ(board.status, Status::Opening);

    Step(0.26);
    EXPECT_EQ(board.status, Status::Open);
    EXPECT_EQ(x(board), 0);
    EXPECT_EQ(board.canvasGroup->alpha, 1);
    EXPECT_EQ(board.refreshes, 1);
}

TEST_F(ScreenBaseTest, ScreenFadesOutOverAQuarterOfItsWidth) {
    shop.SetPosition({100, 0});
    // 100 of the 480 that end the fade are used up: 1 - 100 / 480 = 0.79.
    EXPECT_NEAR(shop.canvasGroup->alpha, 0.79f, 0.01f);
    shop.SetPosition({-480, 0});
    EXPECT_EQ(shop.canvasGroup->alpha, 0);
}

TEST_F(ScreenBaseTest, CalledBackWhileLeavingItReturnsFromTheSideItWasAskedFrom) {
    shop.Hide(true, false);
    StepFrames(3);
    shop.Hide(true, false);  // already leaving
    shop.Show(false, false);
    // The screen had been leaving for only three frames, yet Show puts it at the full distance on
    // the left before it slides in.
    EXPECT_EQ(x(shop), -ScreenBase::PIXELS_TO_HIDE_SCREEN);
    Step(0.6);
    EXPECT_EQ(shop.status, Status::Open);
    EXPECT_EQ(x(shop), 0);
    EXPECT_TRUE(shop.canvas->enabled());
}

}  // namespace
}  // namespace Golf::UI
