/*
 * Plays lanes that hold coins, extra hits and a gift, then checks the score sheet, the saved
 * player data and where the ball lies. Each test loads its course by name, shoots, and waits for a
 * state, a window or some seconds before it reads results.
 */
#include "course/items/pickups/PickUpCoin.h"
#include "foundation/progress/ProgressManager.h"
#include "play/items/ItemsPlayTest.h"

namespace Golf::World {
namespace {

using Testing::Lane;
using PickUpsTest = Testing::ItemsPlayTest;

TEST_F(PickUpsTest, CoinsOnTheWayScoreOnceAndVanish) {
    Play("coins");
    PuttAndShow("coins", 0.45f);
    UntilState("Aiming");
    ShootAndWait(0, POWER);
    EXPECT_EQ(sheet().coinsCollected, 3);
    // Three coins for 150 points is 50 each, so a coin that scored twice would show here.
    EXPECT_EQ(sheet().score, 150);
    EXPECT_EQ(FindComponents<PickUpCoin>().size(), 1u);
}

TEST_F(PickUpsTest, ExtraHitsSaveTheLastShot) {
    Play("extra-hits");
    Screenshot("hits");
    Putt();
    EXPECT_TRUE(Shows("+2 Hits!"));
    EXPECT_EQ(sheet().hits, 2);
}

TEST_F(PickUpsTest, AGiftHoldsTheBallUntilItIsClaimedAndIsGivenOnce) {
    Play("gift");
    Screenshot("gift");
    PuttAndShow("gift-rising", 1.2f);
    Step(0.6);
    Screenshot("gift-opening");
    UntilWindow("WindowGift");
    Step(3);
    Screenshot("gift-window");
    EXPECT_TRUE(Shows("+2 Shield!"));
    Tap("WindowGift.Close");
    Step(2);
    EXPECT_EQ(ProgressManager::playerData().PowerUps[2], (PowerUpSave{3, 2}));
    EXPECT_NEAR(ball().position().z, -1.5f, 0.01f);
    EXPECT_GT(Putt(Lane::TAP_POWER), 2.3f);

    // Starts the lane as it now stands; a gift given again would hold the ball and spoil the bare
    // roll.
    Play();
    EXPECT_NEAR(Putt(), BARE_ROLL, 0.05f);
}

}  // namespace
}  // namespace Golf::World
