/*
 * Steps simulated seconds and frames past countdown timers and records which of their callbacks
 * fire. The fixture arms timers under the one key "egg", so arming twice before completion reaches
 * the same timer. Both callbacks write into fixture members, which the tests compare with the
 * expected sequence.
 */
#include "foundation/timers/GameTimers.h"

#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Golf::Core {
namespace {

class GameTimersTest : public Testing::EngineTest {
protected:
    // A negative duration puts the end before the present, which gives a timer that is overdue
    // from the start.
    Timer& Arm(int seconds) {
        const std::int64_t now = GameTimers::GetNowTimestampSeconds();
        return GameTimers::AddNewTimer(
            "egg", now, now + seconds, [this](Timer&) { ++completions; },
            [this](std::int64_t left) { updates.push_back(static_cast<int>(left)); });
    }

    std::vector<int> updates;
    int completions = 0;
};

TEST_F(GameTimersTest, CountsDownAcrossASceneLoadAndRemovesItself) {
    const Handle<Timer> timer = Arm(3);
    Scenes::Register(0, "Empty", [] {});
    Scenes::Load(0);
    Step(4);
    EXPECT_EQ(updates, (std::vector{3, 2, 1, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer);
    EXPECT_EQ(GameTimers::GetTimer("egg"), nullptr);
}

TEST_F(GameTimersTest, OverdueTimerCompletesWithoutAnUpdateButAStoppedOneNever) {
    Arm(-5);
    StepFrames();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(updates.empty());

    Arm(-5).Stop();
    EXPECT_FALSE(GameTimers::isTimer("egg"));
    StepFrames();
    EXPECT_EQ(completions, 1);
    // The single 0 comes from Stop, which reports no time left through the update callback but
    // does not complete.
    EXPECT_EQ(updates, std::vector{0});
}

TEST_F(GameTimersTest, ArmingAgainKeepsTheTimerAndItsCallbacksUntilItCompletes) {
    Timer& first = Arm(100);
    EXPECT_EQ(&Arm(1), &first);
    Handle<Timer> next;
    first.OnComplete.Add([&](Timer&) { next = Arm(100); });
    Step(2);
    // Both Arm calls added a completion callback to the one timer, so it counts 2, and the later
    // end of 1 second replaced the 100.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(next);
    EXPECT_EQ(GameTimers::GetTimer("egg"), next.get());
}

TEST(CountdownText, ShowsHoursOnlyWhenThereAreAny) {
    // Whole days are dropped: 86400 leaves 0 and shows "00:00", while 90061 leaves 3661, which is
    // "01:01:01".
    const std::pair<int, const char*> cases[] = {{59, "00:59"},       {3599, "59:59"},  {3600, "01:00:00"},
                                                 {86399, "23:59:59"}, {86400, "00:00"}, {90061, "01:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTimers::SecondsToHHMMSS(seconds), text);
}

}  // namespace
}  // namespace Golf::Core
