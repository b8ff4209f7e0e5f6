/*
 * Feeds game events and level results to the achievements and checks the counters and tier states
 * that follow. The fixture holds references into the manager, while Counters reads the player
 * record itself, so a count that never reached the record would fail here.
 */
#include "foundation/achievements/AchievementManager.h"

#include "foundation/FoundationTest.h"
#include "foundation/events/EventsController.h"

namespace Golf {
namespace {

using ID = Achievement::ID;
using State = Achievement::State;

class AchievementManagerTest : public FoundationTest {
protected:
    std::vector<int> Counters() {
        std::vector<int> values;
        for (const AchievementSave& save : record().Achievement) values.push_back(save.value);
        return values;
    }

    AchievementManager& manager = AchievementManager::instance();
    Achievement& shots = manager.achivements().at(ID::HitsBall);
};

TEST_F(AchievementManagerTest, EachEventFeedsItsOwnCounter) {
    using enum EventsType;
    int times = 0;
    for (const EventsType id :
         {OnHitUsed, OnOutOfBounds, OnCoinCollected, OnCrystalHited, OnBorderCollide, OnPowerUpUsed, OnDrown}) {
        // Each event is sent one time more than the one before, so a counter tells by its value
        // which event feeds it. The payload 99 must not be added: a counter rises by one per
        // event. The seven OnDrown events show up in no counter.
        for (int left = ++times; left > 0; --left) EventsController::Broadcast(id, 99);
    }
    // OnLevelComplete carries no value, so the results must stand in the record before it is sent.
    // 1800 of 2000 is exactly 90 percent and 1799 falls just short.
    record().SetLevel({.ID = 1, .Score = 1800, .ScoreMax = 2000, .Coins = 0, .CoinsMax = 3, .HitsUsed = 2});
    record().SetLevel({.ID = 2, .Score = 1799, .ScoreMax = 2000, .Coins = 0, .CoinsMax = 3, .HitsUsed = 1});
    record().SetLevel({.ID = 3, .Coins = 0, .CoinsMax = 3, .HitsUsed = 1});
    EventsController::Broadcast(OnLevelComplete);
    EXPECT_EQ(Counters(), (std::vector{1, 2, 3, 4, 5, 6, 1, 2, 3, 0}));
}

TEST_F(AchievementManagerTest, TiersCompleteByTargetAndOpenByClaim) {
    std::vector<int> announced;
    AchievementManager::OnComplete().Add([&](Achievement& done) { announced.push_back(done.Target()); });
    const std::vector<int>& targets = shots.data.count;

    shots.SetValue(targets[0] - 1);
    EXPECT_FALSE(shots.ClaimReward());
    // One step past two targets completes both, yet each tier is claimed by its own call.
    shots.SetValue(targets[1]);
    EXPECT_EQ(shots.state(), State::firstComplete);
    EXPECT_TRUE(shots.ClaimReward());
    EXPECT_EQ(shots.state(), State::secondComplete);
    EXPECT_TRUE(shots.ClaimReward());
    // A lower value is ignored and the old one returned.
    EXPECT_EQ(shots.SetValue(1), targets[1]);
    EXPECT_EQ(shots.state(), State::thirdProgress);

    shots.SetValue(targets[2]);
    shots.ClaimReward();
    shots.ClaimReward();
    EXPECT_EQ(shots.save().state, static_cast<int>(State::fullyComplete));
    EXPECT_EQ(announced, targets);
}

TEST_F(AchievementManagerTest, CountsOnFromAMergedRecord) {
    shots.AddValue(1);
    ProgressManager::MergeData(R"({"UserId":"other","Achievement":[{"ID":"HitsBall","value":20,"state":0}]})");
    // The count goes on from the merged 20 to 21; the 1 counted before the merge is gone.
    EventsController::Broadcast(EventsType::OnHitUsed, 0);
    EXPECT_EQ(record().Achievement[0].value, 21);
}

TEST_F(AchievementManagerTest, AllTenAreAuthoredWithTextsAndRisingTargets) {
    EXPECT_EQ(manager.achivements().size(), 10u);
    for (const auto& [id, achievement] : manager.achivements()) {
        EXPECT_THAT(achievement.Description(), testing::HasSubstr("{0}")) << achievement.Title();
        EXPECT_TRUE(std::ranges::is_sorted(achievement.data.count)) << achievement.Title();
    }
}

}  // namespace
}  // namespace Golf
