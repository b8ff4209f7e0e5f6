/*
 * Checks the proof tools against the real game and on small plans with known answers. The first
 * test plays random shots in the simulator and repeats them on a stage; the others let Solve or
 * Stress judge a plan. Settings that don't fit come back as faults in the solution, whereas a key
 * out of reach makes Solve throw.
 */
#include "courses/proof/Solver.h"

#include <gmock/gmock.h>

#include "course/ball/Ball.h"
#include "course/level/LevelController.h"
#include "courses/players/Stress.h"
#include "engine/core/Random.h"

namespace Courses {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

CoursePlan Plan(std::string_view text) {
    return CoursePlan::Parse(fmt::format("course 20\n{}", text), "test").front();
}

TEST(SolverTest, TheSimulatorForetellsEveryShotOfTheGameBitForBit) {
    const TrackData course = Plan(R"(
        hits 99; start; room 4x4: sand -1,1 1x1; ice 1,1 1x1; water -1.3,3 0.8x0.8; spinner 0,2; pad 1.2,2.4 green
        teleport -1.4,2 a; teleport 1.4,3.4 a; jump 0.5,3; bumper -0.5,3; key 0,0.5; coin 0.5,1; crystal 1.5,0.3
        line 1: door 0.5; up; right; left; right; finish)")
                                 .course;
    struct Stroke {
        Lie from;
        Shot shot;
        Vec3 to;
    };
    std::vector<Stroke> strokes;
    {
        Simulator simulator(course);
        RandomStream random(7);
        // The shots form a chain: a kept one starts where the one before it came to rest. A shot
        // that ends otherwise, or in a swept lie, is dropped and a new one drawn from the same
        // lie, until 40 are kept.
        for (Lie lie = simulator.tee(); strokes.size() < 40;) {
            // The rounded shot is both simulated and stored, so the game gets the very same
            // numbers.
            const Shot shot = Shot{random.Range(0.f, 360.f), random.Value(), random.Range(0, 30)}.Rounded();
            const Outcome outcome = simulator.Play(lie, shot);
            if (outcome.end != Outcome::End::Rest || simulator.IsSwept(outcome.lie)) continue;
            strokes.push_back({lie, shot, outcome.lie.ball});
            lie = outcome.lie;
        }
    }

    Stage stage;
    stage.Enter(course);
    for (const auto& [from, shot, to] : strokes) {
        // A wait of 10 beats at a lie of beat 50 gives beat 60, turned here into seconds for the
        // driver.
        const float time = static_cast<float>(from.beat + shot.wait) / BEATS_PER_SECOND;
        stage.Do(Json::Object{{"do", "shoot"}, {"yaw", shot.yaw}, {"power", shot.power}, {"at", time}});
        stage.Do(Json::Object{{"do", "until"}, {"state", "Aiming"}});
        // The distance must be exactly 0. The next stroke starts from this spot, so after a miss
        // the rest would prove nothing, and the assertion ends the test.
        ASSERT_EQ(glm::distance(LevelController::instance().ball().position(), to), 0) << "the shot at " << time;
    }
}

TEST(SolverTest, FetchesAKeyFromBehindTheTeeAndLeavesByTeleport) {
    const Solution solution = Solve(Plan(R"(
        quest lasthit; start 3: key 0.3,0.3; line 1: door 0.5; line 1.5: teleport 0,0.8 a in
        island 3,0; finish 3: teleport 0,0.4 a out)"));
    EXPECT_THAT(solution.proof.faults, IsEmpty());
    EXPECT_GT(solution.course.startHits, solution.proof.par);
    EXPECT_EQ(solution.proof.questHits, solution.course.startHits);
}

TEST(SolverTest, KeepsWhatThePlanFixesAndSaysWhatIsWrongWithIt) {
    const Solution solution = Solve(Plan("hits 9; score 9000; quest ace; start; line 5: sand; finish"));
    EXPECT_EQ(solution.course.startHits, 9);
    EXPECT_THAT(solution.proof.faults, testing::ElementsAre(HasSubstr("three stars"), HasSubstr("meets the quest")));
}

TEST(SolverTest, RefusesACourseWhoseKeyIsBehindItsDoor) {
    // The door stands at 0.5 along the line and the key at 1.5, so the ball would need the key to
    // reach it.
    EXPECT_THAT([] { Solve(Plan("start; line 2: door 0.5: key 0,1.5; finish")); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no way leads")));
}

TEST(SolverTest, StressFindsEndlessRollsAndDeadEnds) {
    for (const auto& [plan, fault] : {
             std::pair{"start; line 0.7: pad 0,0.35 green size=0.6x0.6; up 1.3 0.42; finish", "never comes to rest"},
             {"start; room 2x2 as=top; exit left; line 2 drop=0.25; exit ahead of=top; finish", "no way to the hole"},
         }) {
        Simulator simulator(Plan(plan).course);
        EXPECT_THAT(Stress(simulator, Ground(simulator)), testing::Contains(HasSubstr(fault))) << plan;
    }
}

}  // namespace
}  // namespace Courses
