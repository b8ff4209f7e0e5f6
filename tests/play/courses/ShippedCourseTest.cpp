/*
 * Plays each shipped course on its own, as one test per course number. Recorded replays run on a
 * Stage with another screen and seed and must reach the result the course promises; the Simulator
 * then looks for places where a ball gets stuck. A few levels are also played by the casual
 * player, to compare with the win rate in the proof.
 */
#include <gmock/gmock.h>

#include "courses/Shipped.h"
#include "courses/players/CasualPlayer.h"
#include "courses/players/Stress.h"
#include "courses/proof/Solver.h"
#include "foundation/economy/CurrenciesManager.h"

namespace Courses {
namespace {

using testing::IsEmpty;

constexpr int STRESS_SAMPLE = 25;

class ShippedCourseTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        course = Shipped::Read(GetParam()).value();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can take the
        // proof's value without asking again.
        ASSERT_TRUE(Proof::Read(course)) << "run minigolf-courses solve " << course.num;
    }

    // Neither the seed nor the screen that the replays were recorded with.
    RuntimeOptions OtherPhone() const { return {.width = 720, .height = 1560, .seed = 1000 + course.num}; }
    Replay MainReplay() const { return Replay::Read(Replay::PathOf(course.num)).value(); }

    // Looks at the faults stored with the proof, then tries fresh shots on the course as it is
    // now.
    void ExpectNoStuckBall() {
        EXPECT_THAT(Proof::Read(course).value().faults, IsEmpty());
        Simulator simulator(course);
        EXPECT_THAT(Stress(simulator, Ground(simulator), STRESS_SAMPLE), IsEmpty());
    }

    TrackData course;
};

using QuestLevelTest = ShippedCourseTest;
using BattleCourseTest = ShippedCourseTest;
using CasualSampleTest = ShippedCourseTest;

TEST_P(QuestLevelTest, IsWonWithThreeStarsAndItsQuestMetAndHoldsNoBall) {
    {
        // The inner block ends the stage before ExpectNoStuckBall makes its simulator.
        Stage stage(OtherPhone());
        const int purse = CurrenciesManager::instance().Coins().Value();
        const Replay::Result round = MainReplay().Play(stage, course);
        EXPECT_EQ(round.stars, 3);
        EXPECT_GE(round.hitsLeft, 1);

        const std::optional<Replay> quest = Replay::Read(Replay::QuestPathOf(course.num));
        // Without a replay for the quest, the main round has to meet it by itself.
        EXPECT_TRUE((quest ? quest->Play(stage, course) : round).isQuestMet);
        EXPECT_GE(CurrenciesManager::instance().Coins().Value(), purse);
    }
    ExpectNoStuckBall();
}

TEST_P(BattleCourseTest, IsHoledAndHoldsNoBall) {
    {
        Stage stage(OtherPhone());
        EXPECT_EQ(MainReplay().Play(stage, course).hitsUsed, Proof::Read(course).value().par);
    }
    ExpectNoStuckBall();
}

// The catalogue's test trusts the stored win rates. This shows whether the game has changed under them.
TEST_P(CasualSampleTest, IsWonAsOftenAsItsProofSays) {
    Simulator simulator(course);
    const float winRate = CasualTries::Play(simulator, Ground(simulator), CASUAL_TRIES).WinRate(course.startHits);
    // The rate is a share of one and the proof holds percent. A proof of 70 accepts 60 to 80.
    EXPECT_NEAR(100 * winRate, Proof::Read(course).value().casualWinPercent, 10);
}

INSTANTIATE_TEST_SUITE_P(All, QuestLevelTest, testing::Range(1, 131), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(All, BattleCourseTest, testing::Range(201, 225), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Some, CasualSampleTest, testing::Values(5, 10, 40, 80, 120, 130),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Courses
