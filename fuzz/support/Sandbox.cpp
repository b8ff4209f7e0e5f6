#include "fuzz/support/Sandbox.h"

#include "engine/core/Log.h"

namespace Fuzz {
namespace {

using namespace Engine;

constexpr double FRAME = 1.0 / 60;
constexpr std::int64_t START_CLOCK = 1'800'000'000;

}  // namespace

Sandbox::Sandbox() {
    Log::Redirect([](Log::Level level, std::string_view line) { Require(level != Log::Level::Fault, line); });
    runtime.emplace(
        RuntimeOptions{.dataFolder = folder.path(), .seed = 1, .startClock = START_CLOCK, .isSimulated = true});
}

void Sandbox::StepFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(FRAME);
}

}  // namespace Fuzz
