/*
 * Checks how each kind of quest ends for a given way of playing, and that its prize is paid once.
 * A detour is what happens before the ball is sunk: PlayWith lays out the hazard the detour needs,
 * starts the level, carries it out and then holes the ball. The parameterised cases pair a quest
 * and a detour with an expected status, which is compared with the quest manager, the record and
 * the coins. The remaining tests cover replaying, progress notices and texts.
 */
#include "course/powerups/PowerUpsManager.h"
#include "course/quests/QuestManager.h"
#include "foundation/progress/ProgressManager.h"
#include "support/play/LaneTest.h"

namespace Golf::World {
namespace {

using Testing::Lane;
using Type = Quest::Type;
using Status = QuestManager::Status;

// Has to stay larger than everything else a level can pay, because a gain of at least this much is
// taken as proof that the prize was paid.
constexpr int PRIZE = 1000;

// What the player does before sinking the ball.
enum class Detour { None, OneTap, TwoTaps, TakeCoin, Fall, TouchCrystal, Drown, UseMagnet, UseShield };

// The meaning of value depends on the type. For Coins, 0 asks for every coin and 1 for none; for
// Hits, 0 is a hole in one, 1 is the last hit and 2 is at most two hits. The name becomes part of
// the test's name, so it must be unique and hold only letters and digits.
struct Case {
    const char* name;
    Type type;
    int value;
    Detour detour;
    Status outcome;
};

// Everything lies beside the straight line to the hole. Three hits.
class QuestTest : public Testing::LaneTest {
protected:
    // Both places are x and z on the ground; ShootAt puts the second number back into z.
    static constexpr Vec2 COIN{0.45f, -1.15f};
    static constexpr Vec2 HAZARD{0.45f, -2.4f};

    QuestTest() {
        lane.data.startHits = 3;
        lane.OpenSide();
        lane.AddPickUp("Coin", COIN);
    }

    // The direction is measured from the origin and not from the ball, so it fits only a ball that
    // still lies at x and z zero.
    void ShootAt(Vec2 place, float power) { ShootAndWait(YawOf({place.x, 0, place.y}), power); }

    void Use(PowerUpID id) {
        // Hands out one first, so there is something to use whatever the record holds.
        PowerUpsManager::instance().AddPowerUp(id, 1);
        PowerUpsManager::instance().UsePowerUp(id);
    }

    void PlayWith(Detour detour) {
        // Obstacles have to be in the lane before Play builds the level. The crystal and the water
        // share one place, and a detour adds at most one of them.
        if (detour == Detour::TouchCrystal) lane.AddObstacle("Spike_1", HAZARD);
        if (detour == Detour::Drown) lane.AddObstacle("Water", HAZARD).size = {0.5f, 1};
        Play();
        switch (detour) {
            case Detour::None: break;
            // Falls through for the second tap, which leaves just the third and last hit for
            // sinking the ball.
            case Detour::TwoTaps: ShootAndWait(Lane::AHEAD, Lane::TAP_POWER); [[fallthrough]];
            case Detour::OneTap: ShootAndWait(Lane::AHEAD, Lane::TAP_POWER); break;
            case Detour::TakeCoin: ShootAt(COIN, 0.13f); break;
            case Detour::Fall: ShootAt({-0.8f, -2}, 0.4f); break;
            case Detour::TouchCrystal:
            case Detour::Drown: ShootAt(HAZARD, 0.23f); break;
            case Detour::UseMagnet: Use(PowerUpID::coins_magnet); break;
            case Detour::UseShield: Use(PowerUpID::shield); break;
        }
        SinkIt();
    }

    int CoinsAfterTheWindow() {
        // By the time the button can be pressed and three more seconds have gone by, a prize that
        // was won must have been credited.
        UntilControl("WindowWinGame.OnPressNext");
        Step(3);
        return ProgressManager::playerData().Currencies.Coins;
    }
};

class QuestKindTest : public QuestTest, public testing::WithParamInterface<Case> {};

TEST_P(QuestKindTest, EndsAsPlayed) {
    const Case& played = GetParam();
    // Must be set before PlayWith, which starts the level.
    lane.data.quest = {played.type, played.value, {CurrencyID::Coin, PRIZE}};
    const int before = ProgressManager::playerData().Currencies.Coins;
    PlayWith(played.detour);

    const bool isWon = played.outcome == Status::completed;
    EXPECT_EQ(QuestManager::instance().status(), played.outcome);
    EXPECT_EQ(ProgressManager::playerData().GetLevelSave(NUMBER).QuestCompleted, isWon);
    // Both open and failed must leave the prize unpaid, so a quest that was merely not finished is
    // checked as strictly as a broken one.
    EXPECT_EQ(CoinsAfterTheWindow() - before >= PRIZE, isWon);
}

// With three hits, TwoTaps holes the ball on the third and OneTap on the second. That makes the
// last-hit quest completed or still open, and the within-two quest failed or completed. The
// hazards are crossed on purpose: touching a crystal is no flying out, drowning touches no
// crystal, and a fall is no drowning.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, QuestKindTest,
    testing::Values(Case{"EveryCoinTaken", Type::Coins, 0, Detour::TakeCoin, Status::completed},
                    Case{"EveryCoinMissed", Type::Coins, 0, Detour::None, Status::open},
                    Case{"NoCoinKept", Type::Coins, 1, Detour::None, Status::completed},
                    Case{"NoCoinBroken", Type::Coins, 1, Detour::TakeCoin, Status::failed},
                    Case{"HoleInOneMade", Type::Hits, 0, Detour::None, Status::completed},
                    Case{"HoleInOneMissed", Type::Hits, 0, Detour::OneTap, Status::failed},
                    Case{"LastHitMade", Type::Hits, 1, Detour::TwoTaps, Status::completed},
                    Case{"LastHitTooEarly", Type::Hits, 1, Detour::OneTap, Status::open},
                    Case{"WithinTwoMade", Type::Hits, 2, Detour::OneTap, Status::completed},
                    Case{"WithinTwoMissed", Type::Hits, 2, Detour::TwoTaps, Status::failed},
                    Case{"MagnetUsed", Type::UsePowerUps, 1, Detour::UseMagnet, Status::completed},
                    Case{"AnotherPowerUpUsed", Type::UsePowerUps, 1, Detour::UseShield, Status::open},
                    Case{"StayedOn", Type::DontFlyOut, 0, Detour::TouchCrystal, Status::completed},
                    Case{"FellOff", Type::DontFlyOut, 0, Detour::Fall, Status::failed},
                    Case{"CrystalsSpared", Type::DontTouchCrystals, 0, Detour::Drown, Status::completed},
                    Case{"CrystalTouched", Type::DontTouchCrystals, 0, Detour::TouchCrystal, Status::failed},
                    Case{"StayedDry", Type::DontDrown, 0, Detour::Fall, Status::completed},
                    Case{"Drowned", Type::DontDrown, 0, Detour::Drown, Status::failed}),
    [](const auto& info) { return info.param.name; });

TEST_F(QuestTest, APrizeJudgedAtTheEndIsPaidOnlyOnce) {
    lane.data.quest = {Type::DontFlyOut, 0, {CurrencyID::Coin, PRIZE}};
    PlayWith(Detour::None);
    const int afterFirstWin = CoinsAfterTheWindow();
    PlayWith(Detour::None);
    // The same quest on a replay reports cleared instead of completed, which sets a prize paid
    // earlier apart from a new one.
    EXPECT_EQ(QuestManager::instance().status(), Status::cleared);
    EXPECT_EQ(CoinsAfterTheWindow(), afterFirstWin);
}

TEST_F(QuestTest, EachCoinBeforeTheLastIsProgressAndTheLastCompletesTheQuest) {
    lane.AddPickUp("Coin", {0, Lane::HOLE_Z + 0.2f});  // taken on the way into the hole
    lane.data.quest = {Type::Coins, Quest::EVERY_COIN, {CurrencyID::Coin, PRIZE}};
    Play();
    std::vector<Status> heard;
    // Added after Play, so notices sent while the level starts are not counted. The manager
    // outlives this test, so the listener has to be removed below before the vector it writes to
    // is gone.
    QuestManager::instance().OnStatusChange.Add(&heard, [&heard](Status status) { heard.push_back(status); });

    ShootAt(COIN, 0.13f);
    // Progress is announced by sending open again, although the status itself has not changed.
    EXPECT_THAT(heard, testing::ElementsAre(Status::open));
    SinkIt();
    EXPECT_THAT(heard, testing::ElementsAre(Status::open, Status::completed));
    EXPECT_TRUE(QuestManager::instance().IsQuestCompleted());
    QuestManager::instance().OnStatusChange.RemoveAll(&heard);
}

TEST_F(QuestTest, EveryKindHasItsOwnWords) {
    // The set starts with the text for a completed quest, so a title or description that falls
    // back to it fails just like one used twice.
    std::set<std::string> texts{QuestManager::GetQuestComplete()};
    for (const Quest& quest : {Quest{Type::Coins, 0},
                               {Type::Coins, 1},
                               {Type::Hits, 0},
                               {Type::Hits, 1},
                               {Type::Hits, 2},
                               {Type::Hits, 3},
                               {Type::UsePowerUps, 0},
                               {Type::UsePowerUps, 3},
                               {Type::DontFlyOut},
                               {Type::DontTouchCrystals},
                               {Type::DontDrown}}) {
        EXPECT_TRUE(texts.insert(QuestManager::GetQuestTitle(quest)).second);
        EXPECT_TRUE(texts.insert(QuestManager::GetQuestDescription(quest)).second);
    }
    // Values outside the known range get the completed text instead of failing.
    EXPECT_EQ(QuestManager::GetQuestTitle({Type::Hits, -1}), QuestManager::GetQuestComplete());
    EXPECT_EQ(QuestManager::GetQuestTitle({Type::UsePowerUps, 9}), QuestManager::GetQuestComplete());
}

}  // namespace
}  // namespace Golf::World
