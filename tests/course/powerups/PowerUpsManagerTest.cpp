/*
 * Checks the stock of power-ups against the player's saved record. Tests write the record
 * directly, call the manager, and then compare the record, the change notices and the broadcast
 * events. Using a power-up has two stages: the count drops at once and the effect follows about
 * half a second later, so tests step time between them.
 */
#include "course/powerups/PowerUpsManager.h"

#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"
#include "support/EngineTest.h"

namespace Golf::World {
namespace {

class PowerUpsManagerTest : public Testing::EngineTest {
protected:
    PowerUpsManagerTest() {
        manager.powerUpsDataBase = PowerUpsManager::LoadCatalogue();
        manager.OnCountChange.Add([this](PowerUpID id) { changes.push_back(id); });
    }

    PowerUpsManager& manager = Spawn<PowerUpsManager>();
    // This refers to the live player data, so an assignment in a test replaces what the manager
    // reads, and the manager's writes show up here without a reload.
    std::vector<PowerUpSave>& stored = ProgressManager::playerData().PowerUps;
    std::vector<PowerUpID> changes;
};

TEST_F(PowerUpsManagerTest, AnEmptyRecordGetsNoneOfEachPowerUp) {
    stored.clear();
    // Reading the list is what fills the empty record, so this call has to come before the record
    // is compared.
    ASSERT_EQ(manager.powerUps().size(), 4u);
    EXPECT_EQ(stored, (std::vector<PowerUpSave>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    for (const PowerUp& powerUp : manager.powerUps()) {
        EXPECT_EQ(powerUp.Icon(), powerUp.data.iconInactive);
        EXPECT_NE(powerUp.Name(), powerUp.Decription());
        EXPECT_TRUE(powerUp.Locked());
    }
}

TEST_F(PowerUpsManagerTest, UnknownAndRepeatedEntriesAreReportedAndLeftAlone) {
    stored = {{2, 1}, {2, 7}, {0, 5}};
    // Of the two entries with id 2 the first takes the change, 1 + 2 = 3, and the second keeps its
    // 7. The shield, id 3, has no entry here and gains none.
    manager.AddPowerUp(PowerUpID::coins_magnet, 2);
    manager.AddPowerUp(PowerUpID::shield, 2);
    EXPECT_EQ(stored, (std::vector<PowerUpSave>{{2, 3}, {2, 7}, {0, 5}}));
    EXPECT_TRUE(log.Has("already contain PowerUp with id = coins_magnet"));
    EXPECT_TRUE(log.Has("Can't load PowerUp with id = 0"));
}

TEST_F(PowerUpsManagerTest, ACountNeverFallsBelowZeroAndNothingIsSpentThatIsNotOwned) {
    stored = {{3, 3}};
    manager.AddPowerUp(PowerUpID::shield, -5);
    EXPECT_FALSE(manager.UsePowerUp(PowerUpID::shield));
    EXPECT_FALSE(manager.UsePowerUp(PowerUpID::laser_shot));
    EXPECT_EQ(stored.front().count, 0);
    // The drop from 3 to 0 gives one notice, while the two refused uses give none.
    EXPECT_EQ(changes, std::vector{PowerUpID::shield});
}

TEST_F(PowerUpsManagerTest, AUseIsPaidAtOnceAndTakesEffectHalfASecondLater) {
    stored = {{4, 2}};
    int used = 0;
    bool isArmed = false;
    EventsController::AddListener<int>(EventsType::OnPowerUpUsed, [&](int id) { used = id; });
    EventsController::AddListener<bool>(EventsType::ActivateDeactivateLaser, [&](bool state) { isArmed = state; });

    EXPECT_TRUE(manager.UsePowerUp(PowerUpID::laser_shot));
    EXPECT_EQ(stored.front().count, 1);
    EXPECT_EQ(used, 4);
    // The checks at 0.45 s and 0.55 s bracket the half-second delay.
    Step(0.45);
    EXPECT_FALSE(isArmed);
    Step(0.1);
    EXPECT_TRUE(isArmed);
}

TEST_F(PowerUpsManagerTest, NoPowerUpIsSpentWhileAnotherWaitsForItsEffect) {
    stored = {{3, 3}, {2, 1}};
    int shields = 0;
    std::vector<PowerUpID> activations;
    EventsController::AddListener(EventsType::ActivateShield, [&] { ++shields; });
    manager.OnActivation.Add([&](PowerUpID id) { activations.push_back(id); });

    EXPECT_TRUE(manager.UsePowerUp(PowerUpID::shield));
    for (const PowerUpID id : {PowerUpID::shield, PowerUpID::coins_magnet}) {
        // The two refused attempts fall 0.05 s and 0.1 s after the use, well inside the delay. One
        // repeats the same power-up and one tries another that is in stock.
        Step(0.05);
        EXPECT_TRUE(manager.IsPowerUpInUse());
        EXPECT_FALSE(manager.UsePowerUp(id));
    }
    EXPECT_EQ(stored, (std::vector<PowerUpSave>{{3, 2}, {2, 1}}));
    EXPECT_EQ(changes, std::vector{PowerUpID::shield});

    Step(0.5);
    EXPECT_EQ(shields, 1);
    EXPECT_EQ(activations, std::vector{PowerUpID::shield});
    EXPECT_FALSE(manager.IsPowerUpInUse());
    EXPECT_TRUE(manager.UsePowerUp(PowerUpID::coins_magnet));
    EXPECT_EQ(stored.back().count, 0);
}

TEST_F(PowerUpsManagerTest, CountsSurviveARecordWithAnotherList) {
    stored = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // This call builds the manager's list while the shield still stands at 0. The record is then
    // swapped, and the shield must go from the stored 9 to 10 rather than from 0 to 1, while
    // step_back, missing from the new record, is appended.
    manager.powerUps();
    stored = {{3, 9}};
    manager.AddPowerUp(PowerUpID::step_back, 1);
    manager.AddPowerUp(PowerUpID::shield, 1);
    EXPECT_EQ(stored, (std::vector<PowerUpSave>{{3, 10}, {1, 1}}));
}

}  // namespace
}  // namespace Golf::World
