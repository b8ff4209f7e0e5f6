/*
 * Keeps the run's clocks, which BeginFrame moves on once a frame, and deals game time out in fixed
 * physics steps. BeginFixedStep takes one step from the backlog, or returns false when too little
 * is left. Each true needs an EndFixedStep, or deltaTime goes on giving the step's length.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine::Time {
namespace {

// After a stall the game slows down for a moment rather than jump.
constexpr double LONGEST_FRAME = 0.1;
constexpr double FIXED_STEP = 0.02;
// Six frames of 1/60 s must give five steps whichever way their sum rounds.
constexpr double ROUNDING = 1e-9;

struct State {
    double frameLength = 0;
    double gameTime = 0;
    double lookTime = 0;
    int lookHolds = 0;
    double realTime = 0;
    double unsimulated = 0;
    std::int64_t frames = 0;
    int targetFrameRate = 60;
    bool isInFixedStep = false;
};

State& state() {
    return PerRun<State>();
}

}  // namespace

float deltaTime() {
    return state().isInFixedStep ? FIXED_DELTA_TIME : static_cast<float>(state().frameLength);
}

double time() {
    return state().gameTime;
}

double realtimeSinceStartup() {
    return state().realTime;
}

double lookTime() {
    return state().lookTime;
}

float lookDeltaTime() {
    return isLookHeld() ? 0 : static_cast<float>(state().frameLength);
}

void HoldLook() {
    ++state().lookHolds;
}

void ReleaseLook() {
    // Stops at 0, since a negative count would swallow the next HoldLook.
    state().lookHolds = std::max(state().lookHolds - 1, 0);
}

bool isLookHeld() {
    return state().lookHolds > 0;
}

std::int64_t frameCount() {
    return state().frames;
}

float stepFraction() {
    // ROUNDING can leave the backlog a hair below 0, hence the clamp.
    return static_cast<float>(std::clamp(state().unsimulated / FIXED_STEP, 0.0, 1.0));
}

void AlignFixedSteps() {
    state().unsimulated = 0;
}

int targetFrameRate() {
    return state().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = std::max(framesPerSecond, 1);
}

void BeginFrame(double elapsedSeconds) {
    State& now = state();
    now.frameLength = std::min(elapsedSeconds, LONGEST_FRAME);
    now.gameTime += now.frameLength;
    // A hold taken later in the frame finds this share already added, though lookDeltaTime reads 0
    // at once.
    if (!isLookHeld()) now.lookTime += now.frameLength;
    now.unsimulated += now.frameLength;
    // Takes the full length: a stall of 2 s adds 2 here but 0.1 to game time.
    now.realTime += elapsedSeconds;
    ++now.frames;
}

bool BeginFixedStep() {
    // A backlog of 0.05 gives two steps and leaves 0.01, a stepFraction of 0.5.
    if (state().unsimulated < FIXED_STEP - ROUNDING) return false;
    state().unsimulated -= FIXED_STEP;
    state().isInFixedStep = true;
    return true;
}

void EndFixedStep() {
    state().isInFixedStep = false;
}

}  // namespace Engine::Time
