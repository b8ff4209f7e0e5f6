/*
 * Runs one route through a level's windows on every screen shape and inspects each window with the
 * control that a player needs there. Tapping that control usually leads on to the next window, so
 * the steps depend on one another. The purse is set to steer the route, first into the shortage of
 * energy and later into a win.
 */
#include "play/hud/HudTest.h"
#include "support/play/OnEveryScreen.h"

namespace Golf::UI {
namespace {

class WindowShapesTest : public Testing::OnEveryScreen<HudTest> {
protected:
    WindowShapesTest() : OnEveryScreen("hud") {}

    // Inspects before tapping, since the tap may take the window away.
    void InspectAndTap(std::string_view name, std::string_view control, double settleTime = 0.6) {
        Inspect(name, control, settleTime);
        Tap(control);
    }
};

TEST_P(WindowShapesTest, EveryWindowIsWithinReach) {
    SetLevelsWon(6);
    Boot();
    UntilScene(1);
    lane.data.scoreMax = 500;
    lane.AddPickUp("Coin", {0, -2.4f});
    lane.AddPickUp("Gift", {0, -1.5f}).amount = 40;
    SetPurse(300, 0);

    OpenLevel();
    InspectAndTap("play", "WindowPlayLevel.OnPressPlay");
    InspectAndTap("energy", "WindowNoCurrency.OnPressFree");
    // Inspected but left to run out: closing it early would earn no energy, and the next tap on
    // play needs one.
    Inspect("ad", "PlaceholderAdView.OnClickClose", 2);
    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");
    InspectAndTap("overlay", "ButtonPowerUp.OnClick#2");
    InspectAndTap("power-up", "WindowPowerUpInfo.Close");
    Pause();
    InspectAndTap("pause", "WindowPause.OnClickMap");
    InspectAndTap("leave", "WindowGameReply.Close");
    Step(0.5);
    Shoot(Lane::AHEAD, 0.22f);
    InspectAndTap("gift", "WindowGift.Close", 1.2);
    Step(2);
    WasteHits();
    InspectAndTap("hits", "WindowAdditionalHits.Lose", 1);
    Inspect("lose", "WindowLoseGame.OnPressRetry");

    // The loss has taken the one energy from the video, so the winning attempt needs a new supply.
    SetPurse(300, 5);
    Play();
    SinkIt();
    Inspect("win", "WindowWinGame.OnPressLike", 0.4);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowShapesTest, Testing::ScreenShapes());

}  // namespace
}  // namespace Golf::UI
