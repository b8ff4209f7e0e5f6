/*
 * Plays the shop through its buttons and checks what a purchase does to coins and energy. Each
 * test enters with a chosen number of coins and two units of energy, so the expected sums follow
 * from the prices: 100 coins for five units, 240 for fifteen, 1500 for unlimited. Coins go at
 * once, while bought energy counts only after its flight, so the tests step time between the two.
 */
#include "play/menu/MenuTest.h"
#include "support/SentEvents.h"

namespace Golf {
namespace {

using testing::ElementsAre;

constexpr const char* UNLIMITED = "ButtonShop.OnClickBuy";
constexpr const char* COINS_FOR_VIDEO = "ButtonShop.OnClickBuy#2";
constexpr const char* FIVE_ENERGY = "ButtonShop.OnClickBuy#4";
constexpr const char* FIFTEEN_ENERGY = "ButtonShop.OnClickBuy#5";

class ShopTest : public MenuTest {
protected:
    void EnterShopWith(int coinCount) {
        StartAtHome();
        coins().SetValue(coinCount);
        energy().SetValue(2);
        Press("PanelMainMenu.shop");
    }
};

TEST_F(ShopTest, CoinsAreTakenAtOnceAndTheEnergyArrivesByAir) {
    EnterShopWith(130);
    Press(FIVE_ENERGY);
    EXPECT_EQ(coins().Value(), 30);
    EXPECT_EQ(energy().Value(), 2);
    Step(FLIGHT_SECONDS);
    EXPECT_TRUE(Shows("7/15"));

    // 30 coins are left of 130 and the price is 100, so this one is refused.
    Press(FIVE_ENERGY);
    EXPECT_TRUE(Heard("cantDo"));
    Step(FLIGHT_SECONDS);
    EXPECT_EQ(coins().Value(), 30);
    EXPECT_EQ(energy().Value(), 7);
    EXPECT_TRUE(Windows().empty());
    const auto spent = Testing::SentEvents("spend_virtual_currency");
    ASSERT_EQ(spent.size(), 1u) << "a refused purchase spends nothing";
    EXPECT_EQ(spent[0]["item_name"].AsString(), "shop_item_energy_medium");
    EXPECT_EQ(spent[0]["currency"].AsString(), "Coin");
}

TEST_F(ShopTest, OfTwoQuickTapsOnlyTheSecondBuys) {
    EnterShopWith(1000);
    Tap(FIVE_ENERGY);
    // Had both taps bought, 660 coins and 22 units would be left instead of 760 and 17.
    Tap(FIFTEEN_ENERGY);
    Step(FLIGHT_SECONDS);
    EXPECT_EQ(coins().Value(), 760);
    EXPECT_EQ(energy().Value(), 17);
}

TEST_F(ShopTest, VideoPaysOnceEvenWhenItOutlastsTheTimeLimit) {
    EnterShopWith(0);
    Tap(COINS_FOR_VIDEO);
    WatchVideo();
    Step(8);
    EXPECT_EQ(coins().Value(), 50);
    EXPECT_TRUE(Windows().empty());

    Tap(COINS_FOR_VIDEO);
    Step(7);
    if (CanTap(CLOSE_AD)) Tap(CLOSE_AD);
    Step(FLIGHT_SECONDS);
    EXPECT_EQ(coins().Value(), 100);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(ShopTest, VideoWithoutAConnectionEndsInAnAlert) {
    EnterShopWith(0);
    Do(R"({"do":"network","on":false})");
    Tap(COINS_FOR_VIDEO);
    Step(8);
    EXPECT_THAT(Windows(), ElementsAre("WindowAlert"));
    Press("WindowAlert.OnClickOk");
    EXPECT_EQ(coins().Value(), 0);
}

TEST_F(ShopTest, UnlimitedEnergyIsSoldOnceAndLastsThreeDays) {
    EnterShopWith(4000);
    const Vec2 button = PlaceOf(UNLIMITED);
    Press(UNLIMITED);
    // Presses the place remembered before the sale, whatever stands there now. The 2500 coins left
    // would cover a second sale, so a lack of coins can't be what prevents it.
    Drag(button, button, 0);
    Step(1);
    EXPECT_EQ(coins().Value(), 2500);
    EXPECT_TRUE(energy().isUnlimEnabled());

    for (const bool isRunning : {true, false}) {
        // Each restart lets two thirds of the duration pass: 2/3 is still running, 4/3 is over.
        Restart(CurrencyEnergy::ENERGY_UNLIM_DURATION * 2 / 3);
        Press("PanelMainMenu.shop");
        EXPECT_EQ(Shows("Enabled"), isRunning);
    }
}

}  // namespace
}  // namespace Golf
