/*
 * Checks what is drawn over a level: the top bar, the banner, the quest badge, the power gauge,
 * the power-up buttons and the gift window. The tests reach these parts through UIManager and
 * compare their texts, sizes and sprites with the level's state. Some changes come from real shots
 * and touches, others from direct calls on the part. Touches are aimed by turning a part's world
 * position into a screen position, so they pass through the game's input.
 */
#include "course/powerups/PowerUpsManager.h"
#include "engine/render/Camera.h"
#include "play/hud/HudTest.h"
#include "ui/gauges/UIPowerIndicator.h"
#include "ui/level/WindowGift.h"
#include "ui/level/WindowPowerUpInfo.h"
#include "ui/overlay/MessageText.h"
#include "ui/overlay/PanelInfo.h"
#include "ui/overlay/PanelPowerUps.h"
#include "ui/overlay/PanelTopInGame.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {
namespace {

class OverlayTest : public HudTest {
protected:
    static UIManager& hub() { return UIManager::instance(); }
    static World::PowerUp& powerUp(PowerUpID id) { return *World::PowerUpsManager::instance().Find(id); }
    static Vec2 PlaceOf(const Component& part) { return Canvas::WorldToScreen(part.transform().position()); }

    // A touch that begins and ends on the same spot counts as a tap on the button. The half second
    // afterwards lets the window open or close before a test looks.
    void Press(PowerUpID id) {
        const Vec2 place = PlaceOf(*hub().panelBottom->PowerUp(id));
        driver->Pointer(TouchPhase::Began, place);
        driver->Pointer(TouchPhase::Ended, place);
        Step(0.5);
    }
};

TEST_F(OverlayTest, TheTopBarFollowsHitsAndScore) {
    Play();
    PanelTopInGame& bar = *hub().panelTopInGame;
    ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
    // One of the course's two hits is spent.
    EXPECT_EQ(bar.labelHits->text(), "1");
    EXPECT_EQ(bar.barScore->handle->size().x, 0);

    // Half the maximum score lights the second star, at index 1, but not the third.
    level().AddPoints(lane.data.scoreMax / 2);
    EXPECT_TRUE(bar.panelStars->stars[1]->IsVisible());
    EXPECT_FALSE(bar.panelStars->stars[2]->IsVisible());
    // The total is now one and a half times the maximum, so the handle must stop at full width.
    // That is the bar less the handle's offset at both ends: a bar 200 wide with an offset of 5
    // gives 190.
    level().AddPoints(lane.data.scoreMax);
    EXPECT_FLOAT_EQ(bar.barScore->handle->size().x,
                    bar.barScore->bar->size().x - 2 * bar.barScore->handle->anchoredPosition().x);
}

TEST_F(OverlayTest, ACountStandsOutOnTheBannerAndTheSentencesAroundItKeepTheirSize) {
    Play();
    MessageText& message = *hub().message;
    const float sentence = message.textTitle->style().size;
    // If the two sizes were equal, the loop below could not tell a count from a sentence.
    ASSERT_GT(message.countSize, sentence);
    // A digit or an exclamation mark alone does not make a count, as "+3 Hits!" shows. Sentences
    // follow counts in the list, so a size left over from the title before would be noticed.
    const std::pair<const char*, bool> titles[] = {{"Wait for Opponent", false},
                                                   {" 3! ", true},
                                                   {" 1! ", true},
                                                   {" GO! ", true},
                                                   {"TIME IS UP...", false},
                                                   {"+3 Hits!", false},
                                                   {"<size=60%>YOU MADE IT!\n0:12", false},
                                                   {" 10 ", true}};
    for (const auto& [title, isCount] : titles) {
        message.ShowAnimated(title, 1);
        Step(0.1);
        EXPECT_EQ(message.textTitle->style().size, isCount ? message.countSize : sentence) << title;
        if (std::string_view(title) == " 3! ") Screenshot("hud-count");
    }
}

TEST_F(OverlayTest, PointsAddUpOnTheBannerUntilItHasGone) {
    Play();
    MessageText& message = *hub().message;
    message.ShowAddPointsAnimated(50);
    Step(0.1);
    // The first 50 are still on show, so the banner must add to them and read 100.
    message.ShowAddPointsAnimated(50);
    Step(1);
    EXPECT_TRUE(Shows("+100 Points!"));
    Screenshot("hud-points");

    message.HideAnimated();
    // The banner is still on its way out here, so the new points join the old sum: 100 + 50 = 150.
    Step(0.15);
    message.ShowAddPointsAnimated(50);
    Step(0.5);
    EXPECT_TRUE(Shows("+150 Points!")) << "lost to the banner's end";

    // By now the banner has gone, and the sum starts again from nothing.
    Step(3);
    message.ShowAddPointsAnimated(20);
    Step(0.5);
    EXPECT_TRUE(Shows("+20 Points!"));
}

TEST_F(OverlayTest, TheQuestIsExplainedWhileItsIndicatorIsHeld) {
    // A value of 0 is explained as "in one hit", and the quest fails with the first shot that
    // leaves the ball outside the hole.
    lane.data.quest.value = 0;
    Play();
    Step(1);
    PanelQuestIndicator& indicator = *hub().panelTopInGame->panelQuestIndicator;
    EXPECT_EQ(indicator.shadowStatus->sprite, indicator.shadowStatusInProgerss);
    driver->Pointer(TouchPhase::Began, PlaceOf(indicator));
    Step(1);
    EXPECT_TRUE(Shows("in one hit"));
    Screenshot("hud-quest");
    driver->Pointer(TouchPhase::Ended, PlaceOf(indicator));
    Step(0.5);
    EXPECT_FALSE(Shows("in one hit"));

    ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
    Step(0.5);
    EXPECT_EQ(indicator.iconStatus->sprite, indicator.iconStatusFailed);
    EXPECT_EQ(indicator.shadowStatus->sprite, indicator.shadowStatusFailed) << "the badge's shadow kept its colour";
}

TEST_F(OverlayTest, ThePauseSwitchesAreSavedAndTheGaugeShowsThePower) {
    SetRecord(R"({"Settings":{"PowerIndicator":0}})");
    Play();
    Pause();
    // The indicator's switch is tapped twice on purpose: two steps on from the stored 0 lead to
    // IndicatorType::UI, the kind that shows the gauge.
    for (const char* id : {"[Toggle] Sound", "[Toggle] Music", "[Switch] Power Indicator", "[Switch] Power Indicator"})
        Tap(id);
    Tap("WindowPause.Close");
    Step(0.5);

    const Vec2 ballPlace = Camera::main()->WorldToScreen(ball().position());
    driver->Pointer(TouchPhase::Began, ballPlace);
    // The pointer stays down after the moves, because the gauge is read while the shot is still
    // being pulled.
    for (const float pull : {40.0f, 80.0f}) driver->Pointer(TouchPhase::Moved, ballPlace - Vec2(0, pull));
    Step(0.5);
    const UIPowerIndicator& gauge = *hub().powerIndicator;
    // The pointer's height as a share of the gauge. The label must give it as a rounded
    // percentage, so 0.253 reads "25".
    const float share = gauge.rectPointer->anchoredPosition().y / gauge.rectParent->size().y;
    Screenshot("hud-gauge");
    EXPECT_GT(share, 0.05f);
    EXPECT_TRUE(Shows(std::to_string(std::lround(share * 100))));

    // Starting the game again shows that the switches reached the saved record and not just the
    // running game.
    Boot();
    const Settings& saved = ProgressManager::playerData().Settings;
    EXPECT_TRUE(saved.SoundsOff && saved.MusicOff);
    EXPECT_EQ(saved.indicatorType(), IndicatorType::UI);
}

TEST_F(OverlayTest, APowerUpsWindowExplainsSellsAndUsesIt) {
    // Wins just enough levels to unlock the shield; the laser shot must still be locked.
    SetLevelsWon(powerUp(PowerUpID::shield).UnlockLevel());
    powerUp(PowerUpID::shield).SetCount(0);
    // One coin short, so the first attempt to buy raises the alert. The coin added later makes the
    // exact price, and the balance ends at 0.
    SetPurse(powerUp(PowerUpID::shield).Price().Value - 1, 10);
    Play();

    Press(PowerUpID::laser_shot);
    EXPECT_TRUE(Shows("Unlocks at level"));
    // No shot has been made yet, so there is nothing to step back to. Pressing the same button
    // again closes its window.
    Press(PowerUpID::step_back);
    EXPECT_TRUE(Shows("Can't be used now"));
    Press(PowerUpID::step_back);
    EXPECT_FALSE(isAnyWindowOpen());

    Press(PowerUpID::shield);
    Tap("WindowPowerUpInfo.OnClickBuy");
    Tap("WindowAlert.OnClickOk");
    SetPurse(coins() + 1, 10);
    Tap("WindowPowerUpInfo.OnClickBuy");
    const ButtonPowerUp& button = *hub().panelBottom->PowerUp(PowerUpID::shield);
    // One purchase brings three shields, and using one leaves two.
    EXPECT_EQ(button.count->text(), "3");
    EXPECT_EQ(coins(), 0);

    Tap("WindowPowerUpInfo.OnClickUse");
    EXPECT_EQ(button.count->text(), "2");
    EXPECT_FALSE(isAnyWindowOpen());
    // The icon must belong to its own button again once the window has closed.
    EXPECT_EQ(button.buttonIcon->parent(), &button.gameObject());
}

TEST_F(OverlayTest, AGiftIsGrantedOnceWhenItsWindowCloses) {
    World::ItemOnTrackData& box = lane.AddPickUp("Gift", {0, -1.5f});
    box.variant = static_cast<int>(World::GiftInside::Gifts::Magnet);
    box.amount = 3;
    Play();
    const int magnets = powerUp(PowerUpID::coins_magnet).Count();
    Shoot(Lane::AHEAD, 0.22f);
    UntilControl("WindowGift.Close");
    EXPECT_TRUE(Shows("+3 Magnet!"));
    // While the window is open the gift is announced but not yet granted; closing grants it.
    EXPECT_EQ(powerUp(PowerUpID::coins_magnet).Count(), magnets);

    Tap("WindowGift.Close");
    // Neither a repeated close nor another opening and closing may grant the gift again: the count
    // grows by 3, not by 6 or 9.
    hub().windowGift->Close();
    hub().windowGift->Open();
    hub().windowGift->Close();
    EXPECT_EQ(powerUp(PowerUpID::coins_magnet).Count(), magnets + 3);
    EXPECT_TRUE(World::LevelController::isGiftTaken(NUMBER));
}

TEST_F(OverlayTest, AGiftOfCoinsFliesToACounterThatCanBeSeen) {
    lane.AddPickUp("Gift", {0, -1.5f}).amount = 40;
    Play();
    Shoot(Lane::AHEAD, 0.22f);
    Tap("WindowGift.Close");
    Step(2);
    // The purse's 100 plus the gift's 40, read from a counter on screen.
    EXPECT_TRUE(Shows("140"));
    Step(2);
    // The main menu's bar has to go again afterwards, leaving the pause button within reach.
    EXPECT_FALSE(hub().panelTopMainMenu->isVisible);
    EXPECT_TRUE(CanTap("WindowPause.Open"));
}

}  // namespace
}  // namespace Golf::UI
