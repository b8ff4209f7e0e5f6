/*
 * Runs the course in battle mode against a fake battle and a fake overlay, and checks the start,
 * the shared clock, the opponent's ball and the ways a round ends. A test first sets up the lane
 * and the battle's fields, then loads the scene, waits for a state and reads what the fakes have
 * noted. Time passes through the test's own steps, and the battle's clock follows it.
 */
#include "app/templates/play/LevelWorld.h"
#include "course/data/GameLayer.h"
#include "course/data/TagsConstantList.h"
#include "course/items/pickups/PickUpCoin.h"
#include "course/props/MovingProp.h"
#include "course/versus/IOpponentBall.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "foundation/events/EventsController.h"
#include "foundation/flow/GameFlow.h"
#include "play/level/FakeBattle.h"
#include "support/play/LaneTest.h"

namespace Golf::World {
namespace {

using testing::ElementsAre;
using Testing::Lane;

// Freezing and hiding act on the real body, while stop checks are merely counted. The course can
// thus handle this ball like an opponent's without a network behind it.
struct FakeOpponentBall final : Component, IOpponentBall {
    int stopChecks = 0;

    void SetIsDestroyed(bool) override {}
    void FreezePosition(bool freeze) override { GetComponent<Rigidbody>()->SetFrozen(freeze); }
    void SetVisible(bool visible) override { gameObject().SetActive(visible); }
    void CheckIsStop() override { ++stopChecks; }
    bool IsBot() const override { return false; }
};

// The course's side of a battle, against a battle and an overlay that only take notes.
class BattleCourseTest : public Testing::LaneTest {
protected:
    static constexpr int SCENE = 9;

    // Changes to the lane belong before this call. The overlay is created by the scene's callback,
    // so the handle and messages() are of use only after the load.
    void Load() {
        TracksContainer::instance().Put("Battle", lane.data);
        Core::GameFlow::CurrentMode() = Core::GameMode::Battle;
        Core::GameFlow::CurrentLevel() = NUMBER;
        Scenes::Register(SCENE, "BattleCourseTest", [this] {
            App::AddLevelWorld(true);
            hud = GameObject::Create("Hud").AddComponent<Testing::FakeBattleHud>();
        });
        Scenes::Load(SCENE);
        Step(0.1);
    }

    void LoadAndStart() {
        // Being ready at once starts the countdown; with the stamp left at 0 the opponent would be
        // given up instead.
        battle.readyTimestamp = battle.NowTimestamp();
        Load();
        UntilState("Aiming");
    }

    // From (x, 0) along the lane.
    FakeOpponentBall& RollOpponent(float x, float speed) {
        FakeOpponentBall* opponent = nullptr;
        Build([&] {
            GameObject& body = App::AddBallBody(GameObject::Create("Opponent"), TagsConstantList::ballMultiPlayer, {});
            // Takes its height from the player's ball, so the level must be loaded first.
            body.transform().SetPosition({x, ball().position().y, 0});
            opponent = &body.AddComponent<FakeOpponentBall>();
        });
        opponent->GetComponent<Rigidbody>()->AddForce(Axis::BACK * speed, ForceMode::Impulse);
        return *opponent;
    }

    // From where the player's ball lies, along that world yaw.
    GameObject& Push(const char* tag, int layer, float yaw, float speed) {
        // Tag and layer are free to choose because they decide what the course takes the body for.
        GameObject* pushed = nullptr;
        Build([&] {
            pushed = &App::AddBallBody(GameObject::Create("Pushed"), tag, {});
            pushed->transform().SetPosition(ball().position());
            pushed->layer = layer;
        });
        // Yaw 0 points along +z, while the lane runs towards -z. A yaw of -158 at speed 4 gives
        // about (-1.5, 0, -3.7): down the lane and off to the side.
        const float radians = glm::radians(yaw);
        pushed->GetComponent<Rigidbody>()->AddForce(Vec3(std::sin(radians), 0, std::cos(radians)) * speed,
                                                    ForceMode::Impulse);
        return *pushed;
    }

    const std::vector<std::string>& messages() { return hud->line.shown; }

    // Connected when the fixture is built, so the battle is in place before any test loads the
    // scene.
    Testing::FakeBattle& battle = Wire<IBattle>::Connect<Testing::FakeBattle>();
    Handle<Testing::FakeBattleHud> hud;
};

TEST_F(BattleCourseTest, BothStartThirteenSecondsAfterTheLaterOneWasReady) {
    battle.local.randomId = 9;
    battle.opponent.randomId = 5;
    Load();
    Step(4);
    battle.readyTimestamp = battle.NowTimestamp();
    UntilState("Aiming");

    // The countdown runs from the later stamp, not from the load, so the four seconds waited
    // before it do not shorten it.
    EXPECT_NEAR(battle.NowTimestamp() - battle.readyTimestamp, 13'000, 100);
    EXPECT_THAT(messages(), ElementsAre("Wait for Opponent", " 3! ", " 2! ", " 1! ", " GO! "));
    EXPECT_FALSE(battle.opponent.hasLeft);
    // With ids 9 and 5, the local ball is placed 0.15 further down the lane than the middle and
    // the opponent's 0.15 behind it.
    EXPECT_FLOAT_EQ(battle.local.ballPosition.z, -0.15f);
    EXPECT_FLOAT_EQ(battle.opponent.ballPosition.z, 0.15f);
}

TEST_F(BattleCourseTest, AnOpponentWhoNeverGetsReadyIsGivenUp) {
    Load();
    UntilState("Aiming");
    EXPECT_TRUE(battle.opponent.hasLeft);
}

TEST_F(BattleCourseTest, TheSharedDrawPicksTheCoinsAndEachHasAGhost) {
    // The fake battle's fixed draw of 0.75 picks the second pack, with coins at x = 0 and x = 0.3.
    lane.AddPickUp("CoinsSpawner", {0, -2}).packs = {{{Vec3(0)}}, {{Vec3(0), Vec3(0.3f, 0, 0)}}};
    LoadAndStart();
    std::multiset<std::pair<long, bool>> coins;
    for (PickUpCoin* coin : FindComponents<PickUpCoin>())
        coins.emplace(std::lround(coin->transform().position().x * 10), coin->IsGhostCoin);
    EXPECT_EQ(coins, (std::multiset<std::pair<long, bool>>{{0, false}, {0, true}, {3, false}, {3, true}}));
}

// Spinner and swinger are where the shared clock alone puts them, from the overview on; the slider counts from play.
TEST_F(BattleCourseTest, PropsKeepToTheSharedClockThroughAStall) {
    constexpr std::int64_t PERIOD = 4000;  // milliseconds
    constexpr float TRAVEL = 0.3f;
    lane.AddObstacle("Spinner", {0, -1.5f}).motion.period = PERIOD / 1000;
    lane.AddObstacle("Swinger", {0.4f, -2}).motion = {.travel = {TRAVEL, 0, 0}, .period = PERIOD / 1000};
    lane.AddObstacle("Slider", {0, -2.5f}).motion = {.travel = {TRAVEL, 0, 0}, .period = PERIOD / 1000};
    const auto expectOnTheSharedClock = [&] {
        // At 9000 ms the remainder is 1000, so the phase is 0.25: the spinner stands at 90 degrees
        // and the swinger at 0.3 * sin(45 degrees), about 0.21.
        const auto phase = static_cast<float>(battle.NowTimestamp() % PERIOD) / PERIOD;
        // Compared as an angle difference, so that 359 and 1 degree count as 2 apart.
        EXPECT_NEAR(DeltaAngle(FindComponent<SimpleRotation>()->transform().localEulerAngles().y, phase * 360), 0, 6);
        EXPECT_NEAR(FindComponent<MovePlatform>()->transform().localPosition().x,
                    TRAVEL * Clamp01(std::sin(PI * phase)), 0.02f);
    };
    battle.readyTimestamp = battle.NowTimestamp();
    Load();
    UntilState("Overview");
    Step(1.5);
    expectOnTheSharedClock();
    const Vec3 resting = FindComponent<SmoothMovePlatform>()->transform().localPosition();
    Step(1);
    EXPECT_EQ(FindComponent<SmoothMovePlatform>()->transform().localPosition(), resting);

    UntilState("Aiming");
    Step(0.5);
    // The shared clock jumps by half a period while the game's own time does not, so props that
    // merely added up frame times would now be half a turn off.
    battle.lostMilliseconds = 2000;
    Step(0.5);
    expectOnTheSharedClock();
    // Since play began 0.5 + 2 + 0.5 = 3 of 4 seconds have passed, stall included. At three
    // quarters of its period the slider is at the far negative end.
    EXPECT_NEAR(FindComponent<SmoothMovePlatform>()->transform().position().x, -TRAVEL, 0.01f);
}

TEST_F(BattleCourseTest, TheFirstToHoleWaitsAndTheResultFollowsTheSecond) {
    LoadAndStart();
    battle.local.timePlayed = 12.34f;
    ShootAndWait(Lane::AHEAD, Lane::HOLING_POWER);
    EXPECT_THAT(battle.sentForces, ElementsAre(ball().PreviousForce()));
    // In a battle the course charges no hit for a shot.
    EXPECT_EQ(level().data().hitsUsed, 0);
    // The fake line joins title and subtitle without a space, hence "secWAITING".
    EXPECT_EQ(messages().back(), "<size=60%>FIRST TO HOLE!\n<size=100%>Time: 12.3 secWAITING FOR Pickle...");

    battle.allFinished(0);
    // The result window opens between 1.9 and 2.1 seconds after both have finished.
    Step(1.9);
    EXPECT_FALSE(hud->isResultOpen);
    Step(0.2);
    EXPECT_TRUE(hud->isResultOpen);
    EXPECT_FALSE(hud->line.isUp);
}

TEST_F(BattleCourseTest, TheOpponentsBallSinksBreaksAndHolesWithoutDisturbingThePlayer) {
    lane.AddObstacle("Water", {0.45f, -2.4f}).size = {0.5f, 1};
    lane.AddObstacle("Spike_1", {-0.45f, -2});
    LoadAndStart();
    int holed = 0;
    EventsController::AddListener<>(EventsType::OnOpponentInHole, [&] { ++holed; });
    const FakeOpponentBall& sinking = RollOpponent(0.45f, 4.5f);
    const FakeOpponentBall& breaking = RollOpponent(-0.45f, 6);
    RollOpponent(0, 7.2f);
    Step(3);

    EXPECT_LT(sinking.transform().position().y, -0.5f);
    EXPECT_EQ(breaking.stopChecks, 1);
    EXPECT_EQ(holed, 1);
    // A count of one shows that the level never left Aiming and came back while the three balls
    // rolled.
    EXPECT_EQ(log.Count("[Level] state = Aiming"), 1);
    EXPECT_EQ(level().state(), LevelState::Aiming);
}

// The ghost goes back where the opponent's phone says; a border's own piece falling in is no ball at all.
TEST_F(BattleCourseTest, TheOpponentsBallOffTheCourseIsPutBackLaterAndABorderObjectIsIgnored) {
    constexpr float OFF_THE_SIDE = -158;
    lane.OpenSide();
    LoadAndStart();
    const GameObject& ghost = Push(TagsConstantList::ballMultiPlayer, GameLayer::BALL_ID, OFF_THE_SIDE, 4);
    Step(3);
    ASSERT_LT(ghost.transform().position().y, 0) << "it fell off the course";
    EXPECT_THAT(battle.opponent.revivalDelays, ElementsAre(Ball::REVIVE_DELAY));
    EXPECT_THAT(driver->TakeSounds(), testing::Contains("outOfBounds"));
    EXPECT_EQ(level().state(), LevelState::Aiming);

    // The tag is that of a player's ball, so it is the border layer that must keep the course from
    // calling this out of bounds.
    const GameObject& border = Push(TagsConstantList::ball, GameLayer::BORDER_ID, OFF_THE_SIDE, 4);
    Step(3);
    ASSERT_LT(border.transform().position().y, 0);
    EXPECT_FALSE(log.Has("[Level] state = OutOfBounds"));
    EXPECT_EQ(battle.opponent.revivalDelays.size(), 1u);
}

TEST_F(BattleCourseTest, ACutTimeEndsAtTheOpponentsPlusTheAllowance) {
    LoadAndStart();
    battle.opponent.isFinished = battle.isTimeDecreased = true;
    battle.opponent.timePlayed = 30;
    battle.local.timePlayed = 40.4f;
    battle.timeLeft = 0;
    UntilState("InHole");
    // The opponent's 30 seconds plus the allowance of 10 give 40, and the local 40.4 is cut back
    // to that.
    EXPECT_FLOAT_EQ(battle.local.timePlayed, 40);
    EXPECT_EQ(messages().back(), "TIME IS UP...");
    EXPECT_EQ(log.Count("battle_level_times_up"), 1);
}

TEST_F(BattleCourseTest, ABallThatIsLostAsTheTimeEndsDoesNotComeBackIntoPlay) {
    lane.OpenSide();
    LoadAndStart();
    ShootAndWait(-158, 0.4f);
    ASSERT_EQ(level().state(), LevelState::OutOfBounds);
    // The time runs out while the ball waits to be put back, so the return must not set the level
    // aiming again.
    battle.timeLeft = 0;
    Step(3);
    EXPECT_EQ(level().state(), LevelState::InHole);
    EXPECT_EQ(log.Count("battle_level_full_times_up"), 1);
}

}  // namespace
}  // namespace Golf::World
