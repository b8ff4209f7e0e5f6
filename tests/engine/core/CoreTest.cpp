/*
 * Checks the core services of the engine: events, per-run state, random numbers, the simulated
 * clock, work handed back by other threads, and text formatting. All but the formatting case use
 * the engine fixture, whose steps move simulated time and frames.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/MainThread.h"
#include "engine/core/PendingWork.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Core = Testing::EngineTest;

struct Listener : Component {
    std::string heard;
    void First(int) { heard += "1"; }
    void Second(int) { heard += "2"; }
};

// Remove takes out the later First, which leaves the lambda, First and Second. The first raise
// works on a snapshot, so Second is still heard although the lambda has just removed it, giving
// 12; the second raise adds only 1.
TEST_F(Core, AnEventDropsTheLastEqualEntryAndRaisesASnapshot) {
    Listener& listener = Spawn<Listener>();
    Event<int> event;
    event.Add([&](int) { event.Remove(&listener, &Listener::Second); });
    event.Add(&listener, &Listener::First);
    event.Add(&listener, &Listener::Second);
    event.Add(&listener, &Listener::First);
    event.Remove(&listener, &Listener::First);
    event(0);
    event(0);
    EXPECT_EQ(listener.heard, "121");
}

TEST_F(Core, AnEventPassesOverADestroyedListener) {
    Listener& listener = Spawn<Listener>();
    Event<> event;
    event.Add([&] { DestroyImmediate(listener); });
    event.Add(&listener, [] { FAIL(); });
    event();
}

TEST_F(Core, ANewRunResetsTheStaticsAndRepeatsTheRandomNumbers) {
    struct Counter {
        int value = 0;
    };
    PerRun<Counter>().value = 5;
    const float first = Random::Value();
    Restart();
    // A cosmetic draw must not shift the main stream, or the next value would differ from the
    // first.
    Random::Cosmetic().Value();
    EXPECT_EQ(PerRun<Counter>().value, 0);
    EXPECT_EQ(Random::Value(), first);
}

TEST_F(Core, TheSimulatedClockMovesWithFramesAndSkips) {
    Step(2);
    Clock::Skip(3600);
    EXPECT_EQ(Clock::UnixMilliseconds(), (Testing::START_CLOCK + 3602) * 1000);
}

TEST_F(Core, AWorkersAnswerIsWaitedForAndArrivesWithTheNextFrame) {
    bool hasArrived = false;
    // The token is taken on the test's thread before the worker starts, so the wait cannot end
    // before the work has begun. It is given back only after both posts, so idle means that both
    // are queued.
    const std::jthread worker([&, queue = MainThread::Queue(), token = PendingWork::Begin()]() mutable {
        queue->Post([] { throw std::runtime_error("must not stop the next action"); });
        queue->Post([&] { hasArrived = true; });
        token.reset();
    });
    ASSERT_TRUE(PendingWork::WaitUntilIdle(std::chrono::seconds(30)));
    // Waiting only lets the actions queue up; they run on the test's thread in the next frame.
    EXPECT_FALSE(hasArrived);
    StepFrames();
    EXPECT_TRUE(hasArrived);
    EXPECT_EQ(log.TakeFaults().size(), 1);
}

TEST(Format, FillsKnownPlaceholdersOnceAndKeepsOtherBraces) {
    // The text put in for {1} is itself {0} and is not filled again; {2} has no argument and
    // stays.
    EXPECT_EQ(Format("{1}: +{0} {2} {x} {", 5, "{0}"), "{0}: +5 {2} {x} {");
}

}  // namespace
