/*
 * Visits the windows of a level in one continuous run and leaves each by the control that a player
 * would use. The order matters, since each exit puts the game where the next window can open:
 * shortage before play, pause and gift during it, the offer of hits before the loss, and a new
 * attempt for the win. The last check asks whether any window other than the wait window was
 * missed.
 */
#include "play/hud/HudTest.h"
#include "support/play/WayOut.h"
#include "ui/options/WindowRateUs.h"
#include "ui/windows/WindowAlert.h"

namespace Golf::UI {
namespace {

class LevelWayOutTest : public Testing::WayOut<HudTest> {};

// The wait window waits on a service, not on the player, and closes with the service's answer.
TEST_F(LevelWayOutTest, EveryWindowOfALevelHasAVisibleWayOut) {
    SetLevelsWon(6);
    Boot();
    UntilScene(1);
    lane.AddPickUp("Gift", {0, -1.5f}).amount = 40;
    OpenLevel();
    Leave("[Window] WindowPlayLevel", "[Button] Map");
    UntilScene(1);

    // Without energy the play button leads to the shortage window. The 5 set afterwards let the
    // same button start the level.
    SetPurse(300, 0);
    OpenLevel();
    Tap("WindowPlayLevel.OnPressPlay");
    Leave("[Window] WindowNoCurrency", "WindowNoCurrency.Close");
    SetPurse(300, 5);
    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");

    Tap("ButtonPowerUp.OnClick#2");
    Leave("[Window] WindowPowerUpInfo", "WindowPowerUpInfo.Close");
    Pause();
    Leave("[Window] WindowPause", "WindowPause.Close");
    Pause();
    Tap("WindowPause.OnClickMap");
    Leave("[Window] WindowGameReply", "WindowGameReply.Close");
    EXPECT_FALSE(isAnyWindowOpen()) << "the pause closed on the way to the question";

    // Neither waits on this course: the rating follows a later win, an alert a failed service.
    WindowsManager::instance().windowRateUs->Open();
    Step(1);
    Leave("[Window] WindowRateUs", "WindowRateUs.OnClickDontLike");
    WindowsManager::instance().windowAlert->Open("Error!", "Failed to load cloud save! Please, restart a game!", true,
                                                 nullptr);
    Step(1);
    Leave("[Window] WindowAlert", "WindowAlert.OnClickOk");

    // This power takes the ball to the gift at z = -1.5, which opens the gift window.
    Shoot(Lane::AHEAD, 0.22f);
    UntilWindow("WindowGift");
    Step(1.2);
    Leave("[Window] WindowGift", "WindowGift.Close");
    Step(2);
    // The shot at the gift has used one of the two hits, so one wasted shot brings up the offer.
    WasteHits();
    UntilWindow("WindowAdditionalHits");
    Step(1);
    Leave("[Window] WindowAdditionalHits", "WindowAdditionalHits.Lose");
    UntilControl("WindowLoseGame.OnPressRetry");
    Leave("[Window] WindowLoseGame", "WindowLoseGame.OnPressRetry");

    // The win window needs a holed ball, so a second attempt follows the lost one.
    Play();
    SinkIt();
    UntilControl("WindowWinGame.OnPressReplay");
    Leave("[Window] WindowWinGame", "WindowWinGame.OnPressReplay");

    ExpectEveryWindowLeftBut({"[Window] Wait"});
}

}  // namespace
}  // namespace Golf::UI
