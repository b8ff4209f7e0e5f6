/*
 * Checks that a pause freezes the picture of the level and that closing it sets the level moving
 * again. Two pictures taken a moment apart are compared pixel by pixel, which needs something that
 * moves in view, so the constructor adds a coin and a gift. The hold on the look time is checked
 * as well, both after resuming and after leaving for the menus.
 */
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "play/hud/HudTest.h"

namespace Golf::UI {
namespace {

// Coins hover and the flag ripples in view of the tee.
class PauseTest : public HudTest {
protected:
    // Windows need this long to finish opening or closing; a picture taken sooner would differ
    // because of the window itself.
    static constexpr double WINDOW_GROWN = 0.5;  // seconds

    PauseTest() {
        lane.AddPickUp("Coin", {0, -1.2f});
        lane.AddPickUp("Gift", {0.6f, -1.8f});
    }

    Engine::Screenshot Capture() { return driver->graphics().Capture(); }

    // How many pixels of `before` a new picture shows otherwise.
    int ChangedSince(const Engine::Screenshot& before) {
        const Engine::Screenshot now = Capture();
        int changed = 0;
        for (int y = 0; y < now.height; ++y) {
            // Each comparison adds 1 for a pixel that differs and 0 for one that matches.
            for (int x = 0; x < now.width; ++x) changed += now.At(x, y) != before.At(x, y);
        }
        return changed;
    }
};

TEST_F(PauseTest, ThePausedLevelStandsStillBehindItsWindowsAndLivesAgainAfter) {
    OpenLevel();
    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");
    Step(2);  // the bars have slid in
    Pause();
    Step(WINDOW_GROWN);
    const Engine::Screenshot paused = Capture();
    Step(1);
    EXPECT_EQ(ChangedSince(paused), 0);

    Tap("WindowPause.OnClickReplay");
    Step(WINDOW_GROWN);
    const Engine::Screenshot asked = Capture();
    Step(1);
    EXPECT_EQ(ChangedSince(asked), 0) << "the question belongs to the pause";
    const double heldAt = Time::lookTime();

    Tap("WindowGameReply.Close");
    Step(WINDOW_GROWN);
    EXPECT_FALSE(Time::isLookHeld());
    // Only the half second since the question closed may have passed. Time spent paused must not
    // be added, or the coins and the flag would jump.
    EXPECT_NEAR(Time::lookTime() - heldAt, WINDOW_GROWN, 0.05) << "the level went on from where it stood";
    const Engine::Screenshot resumed = Capture();
    Step(0.2);
    EXPECT_GT(ChangedSince(resumed), 0);
}

TEST_F(PauseTest, LeavingFromThePauseLetsTheMenusMove) {
    OpenLevel();
    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");
    Pause();
    Tap("WindowPause.OnClickArenas");
    UntilScene(1);
    // This exit changes the scene instead of closing the pause by its own control, and it too must
    // release the hold, or the menus would stand still.
    EXPECT_FALSE(Time::isLookHeld());
}

}  // namespace
}  // namespace Golf::UI
