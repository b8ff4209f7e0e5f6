/*
 * Checks how the wallet takes and grants currencies, with fakes for the flights, the reports and
 * the power-up stock. The tests start from 10 coins, 2 stars and full energy, and compare the
 * balance with what each fake has noted. Coins granted with an animation reach the balance when
 * their flight completes, stars at once.
 */
#include "foundation/economy/CurrenciesManager.h"

#include <limits>

#include "foundation/FoundationTest.h"
#include "foundation/economy/CurrencyReports.h"
#include "foundation/economy/PowerUpStock.h"

namespace Golf {
namespace {

using testing::ElementsAre;

// Notes one line per report, such as "+1 Star" or "-10 Coin for hat"; fmt prints a whole float
// without a fraction.
struct FakeReports : CurrencyReports {
    std::vector<std::string> lines;
    void ReportEarn(const std::string& currency, float value) override {
        lines.push_back(fmt::format("+{} {}", value, currency));
    }
    void ReportSpend(const std::string& product, const std::string& currency, float value) override {
        lines.push_back(fmt::format("-{} {} for {}", value, currency, product));
    }
};

struct FakeStock : PowerUpStock {
    std::vector<PowerUpSave> added;
    std::vector<PowerUpSave> GetStartPowerUps() override { return {}; }
    void AddPowerUp(PowerUpID id, int amount) override { added.push_back({static_cast<int>(id), amount}); }
};

class CurrenciesManagerTest : public FoundationTest {
protected:
    CurrenciesManagerTest() { record().Currencies = {.Coins = 10, .Stars = 2, .Energy = 5, .EnergyMax = 5}; }

    FakeReports& reports = Wire<CurrencyReports>::Connect<FakeReports>();
    FakeStock& stock = Wire<PowerUpStock>::Connect<FakeStock>();
    FakeFlights& flights = Spawn<FakeFlights>();
};

TEST_F(CurrenciesManagerTest, OnlyAPayablePriceIsTakenShownAndReported) {
    // The balance is 10, so 11 is refused and exactly 10 goes through. A price in advertisements
    // cannot be paid from the wallet, even at 0.
    EXPECT_FALSE(wallet().TryBuyAnimated("dear", {CurrencyID::Coin, 11}, {}));
    EXPECT_FALSE(wallet().TryBuyAnimated("video", {CurrencyID::Advertisement, 0}, {}));
    EXPECT_TRUE(wallet().TryBuyAnimated("hat", {CurrencyID::Coin, 10}, {}));
    EXPECT_TRUE(wallet().TryBuyAnimated("cap", {CurrencyID::Star, 1}, {}));

    EXPECT_EQ(record().Currencies.Coins, 0);
    EXPECT_EQ(record().Currencies.Stars, 1);
    EXPECT_THAT(flights.flying, ElementsAre(CurrencyPrice{CurrencyID::Coin, -10}));
    EXPECT_THAT(reports.lines, ElementsAre("-10 Coin for hat", "-1 Star for cap"));
}

TEST_F(CurrenciesManagerTest, AnimatedGrantWaitsForItsIconUnlessThereIsNone) {
    wallet().AddCurrencyAnimated({CurrencyID::Coin, 5}, {});
    wallet().AddCurrencyAnimated({CurrencyID::Star, 1}, {});
    EXPECT_THAT(reports.lines, ElementsAre("+1 Star"));
    flights.CompleteFlights();
    EXPECT_EQ(wallet().Coins().Value(), 15);

    // Without a flights component the coins are credited at once, from 15 to 20. The flights
    // reference is dead from here on.
    DestroyImmediate(flights);
    wallet().AddCurrencyAnimated({CurrencyID::Coin, 5}, {});
    EXPECT_EQ(wallet().Coins().Value(), 20);
}

TEST_F(CurrenciesManagerTest, BalanceNeitherGoesNegativeNorWrapsAround) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // 10 coins plus the largest int would overflow, so the sum stops at the maximum; 2 stars minus
    // 9 stop at 0.
    EXPECT_EQ(wallet().AddCurrency({CurrencyID::Coin, MOST}), MOST);
    EXPECT_EQ(wallet().AddCurrency({CurrencyID::Star, -9}), 0);
}

TEST_F(CurrenciesManagerTest, RewardsGoToTheirOwners) {
    for (int type = 0; type <= static_cast<int>(RewardType::GiftSmall); ++type) {
        // The amount equals the type number, which shows where each reward went: type 1 became 1
        // coin, and type 3 became power-up 1 with an amount of 3.
        wallet().AddReward({static_cast<RewardType>(type), type});
        EXPECT_FALSE(wallet().rewards().at(static_cast<RewardType>(type)).name().empty());
    }
    EXPECT_THAT(reports.lines, ElementsAre("+1 Coin", "+2 Energy"));
    EXPECT_EQ(stock.added, (std::vector<PowerUpSave>{{1, 3}, {2, 4}, {3, 5}, {4, 6}}));
}

}  // namespace
}  // namespace Golf
