/*
 * Taps the power-up buttons and the info window as a player would and checks what a use does to
 * the ball, the hits, the coins, the stock and the level state. The fixture writes an unlocked
 * record before the level starts, so tests that need another stock overwrite it before they call
 * Play. Most effects are then judged by a putt, which answers how far down the lane the ball lies.
 */
#include "course/camera/CameraController.h"
#include "course/powerups/BallLaser.h"
#include "course/powerups/PowerUpsManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/progress/ProgressManager.h"
#include "play/items/ItemsPlayTest.h"
#include "play/level/BallOnScreen.h"
#include "support/SentEvents.h"

namespace Golf::World {
namespace {

using Testing::Lane;

// The player has unlocked every power-up and owns one of each.
class PowerUpsTest : public Testing::ItemsPlayTest {
protected:
    PowerUpsTest() {
        PlayerData& record = ProgressManager::playerData();
        while (record.Levels.size() < 15) record.Levels.push_back({.ID = static_cast<int>(record.Levels.size())});
        // Each pair is a power-up's id and the count owned, so {3, 1} is one shield.
        record.PowerUps = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    }

    static std::string ButtonOf(PowerUpID id) {
        const int place = static_cast<int>(id);
        // The first button has the bare control id and the later ones are numbered from 2: the
        // shield, with id 3, gets "ButtonPowerUp.OnClick#3".
        return place == 1 ? "ButtonPowerUp.OnClick" : fmt::format("ButtonPowerUp.OnClick#{}", place);
    }

    // On the level that unlocks it, where the gift holds that power-up; ends with its lesson over the offer of hits.
    void LastHitFetchesTheLessonsGift(PowerUpID id) {
        // The level number is one past the unlock level and the record is sized to match: an
        // unlock level of 4 gives level 5 and 5 entries.
        lane.data.num = PowerUpsManager::instance().Find(id)->UnlockLevel() + 1;
        // With a single hit, the shot that reaches the gift is also the last one, which brings up
        // the offer of hits.
        lane.data.startHits = 1;
        ProgressManager::playerData().Levels.resize(lane.data.num);
        lane.AddPickUp("Gift", {0, -1.5f}).variant = static_cast<int>(id);
        Play();
        Shoot(Lane::AHEAD, POWER);
        Tap("WindowGift.Close");
        UntilWindow("WindowAdditionalHits");
        Step(1.5);
    }

    // Expects that the player owns exactly one of the power-up, since the count must be 0 at the
    // end. The wait lets the use take effect before the caller shoots.
    void Use(PowerUpID id) {
        Tap(ButtonOf(id));
        Tap("WindowPowerUpInfo.OnClickUse");
        Step(0.7);
        EXPECT_EQ(PowerUpsManager::instance().Find(id)->Count(), 0);
    }
};

TEST_F(PowerUpsTest, AStepBackUndoesTheShotAndItsHit) {
    Play();
    // Before the first shot there is nothing to step back to.
    EXPECT_FALSE(PowerUpsManager::instance().CanUsePowerUp(PowerUpID::step_back));
    const float first = Putt(Lane::TAP_POWER);
    Putt(Lane::TAP_POWER);
    Use(PowerUpID::step_back);
    Screenshot("step-back");
    Step(1);
    // The comparison is exact because the ball must return to the very place where the first putt
    // left it. Two hits were spent and one came back, hence one less than at the start.
    EXPECT_EQ(-ball().position().z, first);
    EXPECT_EQ(sheet().hits, lane.data.startHits - 1);
}

// A use that came before the effect of the last would be paid for and do nothing.
TEST_F(PowerUpsTest, UntilAUseTakesEffectTheWindowSaysThatNoneCanBeUsedNow) {
    // Three shields, so that an empty stock cannot be the reason why the second use is refused.
    ProgressManager::playerData().PowerUps = {{1, 1}, {2, 1}, {3, 3}, {4, 1}};
    Play();
    SoundsHeard();
    Tap(ButtonOf(PowerUpID::shield));
    Tap("WindowPowerUpInfo.OnClickUse");
    Tap(ButtonOf(PowerUpID::shield));
    Step(0.05);
    EXPECT_FALSE(CanTap("WindowPowerUpInfo.OnClickUse"));
    EXPECT_TRUE(Shows("Can't be used now"));
    // A pending shield blocks the other power-ups too, not just a second shield.
    Tap(ButtonOf(PowerUpID::coins_magnet));
    EXPECT_FALSE(CanTap("WindowPowerUpInfo.OnClickUse"));

    Step(PowerUpsManager::ACTIVATION_DELAY);
    // The magnet's window has stayed open since the tap above, so its button must come alive
    // without being reopened.
    EXPECT_TRUE(CanTap("WindowPowerUpInfo.OnClickUse"));
    Tap("WindowPowerUpInfo.Close");
    Step(0.5);
    Tap(ButtonOf(PowerUpID::shield));
    // The shield is now in effect and no shot has ended it, so another is refused although two are
    // left.
    EXPECT_TRUE(Shows("Can't be used now"));
    EXPECT_EQ(PowerUpsManager::instance().Find(PowerUpID::shield)->Count(), 2);
    EXPECT_EQ(std::ranges::count(SoundsHeard(), Json("activateShield")), 1);
}

TEST_F(PowerUpsTest, ABoughtPowerUpIsSpentOnUnderItsOwnName) {
    ProgressManager::playerData().PowerUps = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    CurrenciesManager::instance().Coins().SetValue(10000);
    Play();
    for (const PowerUpID id : {PowerUpID::shield, PowerUpID::laser_shot}) {
        Tap(ButtonOf(id));
        Tap("WindowPowerUpInfo.OnClickBuy");
        Step(0.5);
        Tap("WindowPowerUpInfo.Close");
        Step(0.5);
    }
    std::vector<std::string> products;
    for (const Json& spent : Testing::SentEvents("spend_virtual_currency"))
        products.push_back(spent["item_name"].AsString());
    EXPECT_THAT(products, testing::ElementsAre("power_up_shield", "power_up_laser_shot"));
}

TEST_F(PowerUpsTest, AStepBackTakenAsTheLastShotEndsStillSavesTheLevel) {
    lane.data.startHits = 1;
    Play();
    Shoot(Lane::AHEAD, POWER);
    Tap(ButtonOf(PowerUpID::step_back));
    ASSERT_TRUE(StepUntil([] { return ball().rigidbody().IsSleeping(); }));
    // The use is tapped after the ball has come to rest but before the level reaches Lose, so the
    // loss and the step back overlap. The level must still end up aiming, with no window over it.
    Tap("WindowPowerUpInfo.OnClickUse");
    UntilState("Lose");
    Step(3);
    EXPECT_EQ(level().state(), LevelState::Aiming);
    EXPECT_EQ(Look()["windows"].size(), 0u);
    // The hit that was given back is a real one: it plays a full putt, and once it is spent the
    // offer appears.
    EXPECT_NEAR(Putt(), BARE_ROLL, 0.05f);
    UntilWindow("WindowAdditionalHits");
}

TEST_F(PowerUpsTest, TheMagnetFetchesCoinsFromBesideTheWayForOneShot) {
    Play("magnet");
    Use(PowerUpID::coins_magnet);
    PuttAndShow("magnet", 0.5f, 0.15f);
    UntilState("Aiming");
    EXPECT_EQ(sheet().coinsCollected, 2);
    EXPECT_THAT(SoundsHeard(), testing::Not(testing::Contains(Json("KeyPickUp"))));
    Putt(0.15f);
    // The same putt again adds no coin, so the magnet ended with the first shot.
    EXPECT_EQ(sheet().coinsCollected, 2);
}

TEST_F(PowerUpsTest, TheShieldBreaksCrystalsForOneShot) {
    Play("shield");
    Use(PowerUpID::shield);
    PuttAndShow("shield", 0.6f, 0.18f);
    UntilState("Aiming");
    const float past = -ball().position().z;
    EXPECT_GT(past, 1.8f);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 1);
    // Without a shield the crystal stops this shot and the ball is back exactly where it lay,
    // while the collision still counts.
    EXPECT_EQ(Putt(), past);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 2);
}

TEST_F(PowerUpsTest, TheLaserPointsWhereTheBallThenGoesAtEveryCameraYaw) {
    Play();
    const Vec2 finger = BALL + Vec2(40, -130);
    for (int turn = 0; turn < 5; ++turn) {
        // The turns add up, so the five shots are taken at 67, 134, 201, 268 and 335 degrees from
        // the first view.
        level().cameraController().Rotate(67);
        // Use takes the count down to 0, so it has to be refilled for each turn.
        PowerUpsManager::instance().Find(PowerUpID::laser_shot)->SetCount(1);
        Use(PowerUpID::laser_shot);
        Step(1);
        driver->Pointer(TouchPhase::Began, BALL);
        driver->Pointer(TouchPhase::Moved, finger);
        Screenshot(fmt::format("laser-{}", turn));
        const LineRenderer& line = *ball().ballLaser->mLineRenderer;
        ASSERT_TRUE(line.enabled());
        // Copied while the finger is still down, since the line goes out on release. The
        // difference of its first two points is the direction the player was shown.
        const Vec3 shown = line.positions[1] - line.positions[0];
        driver->Pointer(TouchPhase::Ended, finger);
        EXPECT_LT(Angle(shown, ball().PreviousForce()), 0.1f) << turn;
        EXPECT_FALSE(line.enabled());
        Step(0.1);
        // Ends the shot early and returns the ball, so that each turn aims from the same place.
        ball().ToStartPosition();
        UntilState("Aiming");
    }
}

TEST_F(PowerUpsTest, TheGiftOfAnUnlockingLevelLeadsThePlayerToItsButton) {
    lane.data.num = PowerUpsManager::instance().Find(PowerUpID::coins_magnet)->UnlockLevel() + 1;
    ProgressManager::playerData().Levels.resize(lane.data.num);
    lane.AddPickUp("Gift", {0, -1.5f}).variant = 2;
    Play();
    Shoot(Lane::AHEAD, POWER);
    Tap("WindowGift.Close");
    ASSERT_TRUE(StepUntil([this] { return Shows("Use power-up:"); }, 5));
    Step(0.5);
    Screenshot("power-up-tutorial");
    EXPECT_TRUE(Shows("\"Magnet\""));

    const Json::Array controls = Look()["controls"].AsArray();
    // While the lesson runs, its button is the sole control that answers, so the first entry is
    // the one to tap.
    ASSERT_EQ(controls.size(), 1u);
    Tap(controls[0]["id"].AsString());
    UntilControl("WindowPowerUpInfo.OnClickUse");
    EXPECT_TRUE(Shows("Pulls nearby coins"));
    EXPECT_FALSE(Shows("Use power-up:"));
}

TEST_F(PowerUpsTest, ThatLessonDoesNotTrapAPlayerWhoseLastHitFetchedTheGift) {
    LastHitFetchesTheLessonsGift(PowerUpID::coins_magnet);
    Screenshot("power-up-tutorial-without-hits");
    Tap("WindowAdditionalHits.Lose");
    UntilWindow("WindowLoseGame");
}

// The lesson's button stands over the offer, and the hit that its step back gives back is the player's to play.
TEST_F(PowerUpsTest, AStepBackTakenOverTheOfferPlaysOn) {
    LastHitFetchesTheLessonsGift(PowerUpID::step_back);
    Tap(ButtonOf(PowerUpID::step_back));
    Tap("WindowPowerUpInfo.OnClickUse");
    UntilState("Aiming");
    EXPECT_EQ(Look()["windows"].size(), 0u);
    // The last hit left 0, and the step back returns 1.
    EXPECT_EQ(sheet().hits, 1);
    EXPECT_NEAR(Putt(), BARE_ROLL, 0.05f);
    UntilWindow("WindowAdditionalHits");
}

}  // namespace
}  // namespace Golf::World
