#include <gmock/gmock.h>

#include "battle/records/CourseAllowance.h"
#include "courses/Shipped.h"
#include "courses/proof/Replay.h"
#include "engine/core/Clock.h"

namespace Courses {
namespace {

// The finish that no ball beats, against the rounds that the courses were proven with. The floor itself follows from
// the physics: a ball goes no faster than its top speed, and no way to the cup is shorter than the straight one.
class FastestFinishTest : public testing::TestWithParam<int> {};

TEST_P(FastestFinishTest, IsBelowTheProvenRoundAndAboveNothing) {
    const TrackData course = Shipped::Read(GetParam()).value();
    const float floor = Golf::Battle::CourseAllowance(course, {}).FastestFinish;
    EXPECT_GT(floor, 0) << "a floor that stops nothing";

    // From the first aiming frame to the ball in the cup, as the battle's timer runs.
    const Replay replay = Replay::Read(Replay::PathOf(course.num)).value();
    Stage stage({.seed = 1});
    stage.Enter(course);
    const std::int64_t start = Engine::Clock::UnixMilliseconds();
    for (const Json& command : replay.commands) stage.Do(command);
    const float played = static_cast<float>(Engine::Clock::UnixMilliseconds() - start) / 1000;
    RecordProperty("floor_and_round_seconds", fmt::format("{:.2f} {:.2f}", floor, played));
    EXPECT_LT(floor, played);
}

INSTANTIATE_TEST_SUITE_P(Battle, FastestFinishTest, testing::Range(201, 225), testing::PrintToStringParamName());

}  // namespace
}  // namespace Courses
