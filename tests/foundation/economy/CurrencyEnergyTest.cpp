/*
 * Checks energy that refills over time, by moving the clock and restarting instead of waiting. The
 * EnergyRecharge timer is the countdown to the next unit, and the tests start at 5 of 5.
 */
#include "foundation/economy/CurrencyEnergy.h"

#include "engine/core/Clock.h"
#include "foundation/FoundationTest.h"
#include "foundation/timers/GameTimers.h"

namespace Golf {
namespace {

class CurrencyEnergyTest : public FoundationTest {
protected:
    CurrencyEnergyTest() {
        // Records are saved only with a user id, and Restart needs the saved one.
        record().UserId = "user";
        record().Currencies = {.Energy = 5, .EnergyMax = 5};
    }

    static CurrencyEnergy& energy() { return wallet().Energy(); }
    // -1 while no countdown runs.
    static std::int64_t secondsToNextUnit() {
        return Core::GameTimers::isTimer("EnergyRecharge") ? Core::GameTimers::GetTimer("EnergyRecharge")->GetTimeLeft()
                                                           : -1;
    }

    const int period = energy().RechargeSec();
};

TEST_F(CurrencyEnergyTest, RechargesAcrossARestartAndKeepsThePartOfAPeriod) {
    EXPECT_TRUE(energy().TryBuy(3));
    EXPECT_EQ(secondsToNextUnit(), period);

    // Two and a half periods pass: two units raise 2 to 4, and half a period stays on the
    // countdown.
    Restart(period * 5 / 2);
    EXPECT_EQ(energy().CheckIsRecharge(), 4);
    EXPECT_EQ(secondsToNextUnit(), period / 2);

    Clock::Skip(period / 2);
    StepFrames();
    EXPECT_EQ(energy().Value(), 5);
    EXPECT_EQ(energy().LastTimeUsed(), 0);
    EXPECT_EQ(secondsToNextUnit(), -1);
}

TEST_F(CurrencyEnergyTest, ClockJumpsCatchUpToTheCapOrLengthenTheWait) {
    energy().TryBuy(4);
    Clock::Skip(-period);
    energy().TryBuy(1);
    EXPECT_EQ(energy().CheckIsRecharge(), 0);
    // The next unit was due one period after the first purchase. With the clock set back by one
    // period the wait is two.
    EXPECT_EQ(secondsToNextUnit(), 2 * period);

    Clock::Skip(4 * period);
    StepFrames(10);
    // Of the four periods the first two bring one unit and the other two one each, which makes 3.
    EXPECT_EQ(energy().Value(), 3);
    Clock::Skip(100 * period);
    StepFrames(10);
    EXPECT_EQ(energy().Value(), 5);
}

TEST_F(CurrencyEnergyTest, UnlimitedEnergyCostsNothingForThreeDays) {
    energy().TryBuy(2);
    EXPECT_EQ(energy().Add(999), 999);
    EXPECT_TRUE(energy().TryBuy(50));
    EXPECT_EQ(secondsToNextUnit(), -1);

    // The last second of the duration still counts; one second later the value falls to the
    // maximum of 5, not to the 3 left before.
    Restart(CurrencyEnergy::ENERGY_UNLIM_DURATION);
    EXPECT_EQ(energy().Value(), 999);
    Restart(1);
    EXPECT_EQ(energy().Value(), 5);
}

TEST_F(CurrencyEnergyTest, VipHasUnlimitedEnergy) {
    // An expiry equal to the present second still counts.
    record().Currencies.VIPExpiredTime = Clock::UnixSeconds();
    EXPECT_EQ(energy().Value(), 999);
}

}  // namespace
}  // namespace Golf
