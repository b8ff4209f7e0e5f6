/*
 * Starts, restarts and advances the simulated engine for the tests, in fixed frames of 1/60
 * second.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/storage/Assets.h"

namespace Testing {

using namespace Engine;

std::filesystem::path FixturePath(std::string_view name) {
    return Assets::ProgramFolder() / "fixtures" / name;
}

std::string ReadFixture(std::string_view name) {
    return Assets::Read(FixturePath(name).string());
}

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Restart(std::int64_t secondsLater) {
    // The clock has to be read before emplace, which destroys the old runtime before it builds the
    // new one.
    const std::int64_t clock = (runtime ? Clock::UnixSeconds() : START_CLOCK) + secondsLater;
    runtime.emplace(RuntimeOptions{.dataFolder = folder.path(), .seed = 1, .startClock = clock, .isSimulated = true});
}

void EngineTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(FRAME);
}

void EngineTest::Step(double seconds) {
    // Rounds because a quotient such as 5.9999 would otherwise lose a frame.
    StepFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the limit, so even a limit of zero tests it once.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited >= limitSeconds) return false;
        StepFrames();
    }
    return true;
}

}  // namespace Testing
