/*
 * Spins the prize wheel with rewards chosen by the test and checks the prize, the countdown to the
 * next free spin and what can be tapped meanwhile. The rewards go into the game data before the
 * window opens, and most tests rig them so that the outcome is known. A spin is then followed by
 * stepping time, first for the turning wheel and then for the flight of the prize to its counter.
 */
#include "engine/ui/UiTree.h"
#include "play/menu/MenuTest.h"
#include "ui/currency/Generator.h"
#include "ui/menu/PanelTopMainMenu.h"
#include "ui/wheel/WindowSpinWheel.h"

namespace Golf {
namespace {

using testing::ElementsAre;

constexpr const char* FREE_SPIN = "WindowSpinWheel.OnClickSpin";
constexpr const char* AD_SPIN = "WindowSpinWheel.OnClickAdSpin";
constexpr double SPIN_SECONDS = 6.2;

class SpinWheelTest : public MenuTest {
protected:
    static UI::WindowSpinWheel& wheel() { return *FindComponent<UI::WindowSpinWheel>(); }

    void OpenWheel(std::vector<Reward> rewards) {
        // Works on a copy of the whole game data, so all settings but the rewards stay as they
        // were.
        GameData settings = ProgressManager::gameData();
        settings.rewards.FREE_SPIN_REWARDS = std::move(rewards);
        ProgressManager::SetGameData(settings);
        Press("WindowSpinWheel.Open");
    }

    // Only the third sector can win.
    void OpenRiggedWheel() {
        OpenWheel({{RewardType::Energy, 1, 0}, {RewardType::Coins, 5, 0}, {RewardType::Coins, 77, 1}});
    }
};

TEST_F(SpinWheelTest, FreeSpinStopsOnItsPrizeAndItsCountdownSurvivesARestart) {
    StartAtHome();
    const int before = coins().Value();
    OpenRiggedWheel();
    Tap(FREE_SPIN);
    // Closing is refused while the wheel turns, and both spin buttons are out of reach.
    Press("WindowSpinWheel.Close");
    EXPECT_THAT(Windows(), ElementsAre("WindowSpinWheel"));
    EXPECT_FALSE(CanTap(FREE_SPIN) || CanTap(AD_SPIN));

    Step(SPIN_SECONDS + FLIGHT_SECONDS);
    EXPECT_EQ(coins().Value(), before + 77);
    // The up vector of the winning sector points straight up, within about 2.6 degrees, so the
    // wheel has stopped with that sector at the top.
    EXPECT_GT(wheel().gifts[2]->transform().up().y, 0.999f);
    // The text is cut after the tens of seconds, so anything from 02:59:50 to 02:59:59 passes.
    EXPECT_TRUE(Shows("Free in 02:59:5") && CanTap(AD_SPIN));

    Restart(3600);
    EXPECT_TRUE(Shows("01:59:"));
    // With the hour of the restart this makes the full three hours, so the free spin is due again.
    Do(R"({"do":"skip","seconds":7200})");
    Press("WindowSpinWheel.Open");
    EXPECT_TRUE(CanTap(FREE_SPIN));
}

// Back to front, where each of these is first drawn.
std::vector<std::size_t> DrawOrder(const std::vector<const GameObject*>& objects) {
    std::vector<std::size_t> order(objects.size(), 0);
    std::size_t index = 0;
    UiTree::Walk([&](Graphic& graphic, const UiState&) {
        // Counted up before use, so the first graphic is 1 and 0 can mean "not met yet". Only the
        // first graphic of an object or its children sets its place.
        ++index;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!order[i] && graphic.gameObject().IsChildOf(*objects[i])) order[i] = index;
        }
    });
    return order;
}

TEST_F(SpinWheelTest, ThePrizeLandsOnCountersAboveTheDimmerThatTakeNoTapMeanwhile) {
    StartAtHome();
    const GameObject& counter = FindComponent<UI::PanelTopMainMenu>()->panelCoins->gameObject();
    OpenRiggedWheel();
    const GameObject& dimmer = *wheel().gameObject().FindChild("Dimmer");
    Tap(FREE_SPIN);
    // Stops between the end of the spin and the landing, while the coins are still in the air.
    Step(SPIN_SECONDS);
    ASSERT_FALSE(FindComponent<UI::Generator>()->activeCurrencies.empty());
    const GameObject& coin = FindComponent<UI::Generator>()->activeCurrencies.front()->gameObject();
    const std::vector<std::size_t> order = DrawOrder({&dimmer, &counter, &coin});
    EXPECT_LT(order[0], order[1]);
    EXPECT_LT(order[1], order[2]);
    EXPECT_FALSE(CanTap("PanelTopMainMenu.OnClickCoins"));

    Step(FLIGHT_SECONDS);
    Press("WindowSpinWheel.Close");
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(CanTap("PanelTopMainMenu.OnClickCoins"));
}

TEST_F(SpinWheelTest, AdSpinNeedsTheWholeVideoAndLeavesTheCountdownAlone) {
    StartAtHome();
    const int before = coins().Value();
    // Puts the free spin 5000 seconds ahead, so the ad spin is the one on offer, and keeps the
    // time to compare with at the end.
    const std::int64_t due = record().Gifts.FreeSpinTime = Testing::START_CLOCK + 5000;
    OpenRiggedWheel();
    Tap(AD_SPIN);
    Press(CLOSE_AD);
    EXPECT_FALSE(wheel().isSpinning());
    EXPECT_THAT(Windows(), ElementsAre("WindowSpinWheel"));

    Tap(AD_SPIN);
    WatchVideo();
    Step(SPIN_SECONDS + FLIGHT_SECONDS);
    EXPECT_EQ(coins().Value(), before + 77);
    EXPECT_EQ(record().Gifts.FreeSpinTime, due);
}

TEST_F(SpinWheelTest, SpinReleasedAsTheWindowClosesLeavesTheWheelUsable) {
    StartAtHome();
    OpenRiggedWheel();
    wheel().Close();
    // Called directly, since a tap might no longer reach the button of a closing window.
    wheel().OnClickSpin();
    Step(1);

    Press("WindowSpinWheel.Open");
    EXPECT_TRUE(CanTap(FREE_SPIN));
    Press("WindowSpinWheel.Close");
    EXPECT_TRUE(Windows().empty());
}

TEST_F(SpinWheelTest, SectorsWinByTheirWeights) {
    StartAtHome();
    OpenWheel({{RewardType::Coins, 1, 0.1f}, {RewardType::GiftSmall, 2, 0}, {RewardType::Coins, 3, 0.3f}});
    EXPECT_FALSE(Shows("+2"));
    std::map<int, int> wins;
    for (int i = 0; i < 4000; ++i) ++wins[wheel().GetRandomGift().reward.Value];
    EXPECT_EQ(wins.size(), 2u);
    // The weights needn't add up to 1: 0.3 of 0.4 is three quarters, or 3000 of 4000 draws. The
    // standard deviation is about 27, so 120 leaves room for more than four of them.
    EXPECT_NEAR(wins[3], 3000, 120);

    // With no weight anywhere the draw still has to answer, and the first sector is expected.
    for (UI::ItemSpinGift* gift : wheel().gifts) gift->reward.Probability = 0;
    EXPECT_EQ(wheel().GetRandomGift().reward.Value, 1);
}

}  // namespace
}  // namespace Golf
