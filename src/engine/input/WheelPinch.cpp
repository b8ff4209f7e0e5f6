#include "engine/input/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int FIRST_FINGER = -2;  // real fingers count from 0
constexpr float START_REACH = 120;
constexpr float MIN_REACH = 4;
constexpr float PIXELS_PER_NOTCH = 12;
constexpr float LEAD_IN = 16;            // carries the fingers over the drag threshold before the real travel
constexpr float SHARE_PER_FRAME = 0.3f;  // of the pending travel, so that the zoom eases out
constexpr float REST = 0.2f;

}  // namespace

void WheelPinch::Add(float notches) {
    pending += notches * PIXELS_PER_NOTCH;
}

void WheelPinch::Step(Vec2 centre, std::vector<Touch>& touches) {
    const bool isSpent = std::abs(pending) < REST;
    if (stage == Stage::Idle && isSpent) return;

    TouchPhase phase = TouchPhase::Moved;
    float travel = 0;
    if (stage == Stage::Idle) {
        stage = Stage::Down;
        phase = TouchPhase::Began;
        reach = START_REACH;
    } else if (stage == Stage::Down) {
        stage = Stage::Pinching;
        travel = LEAD_IN;
    } else if (isSpent) {
        stage = Stage::Idle;
        phase = TouchPhase::Ended;
        pending = 0;
    } else {
        travel = pending * SHARE_PER_FRAME;
        pending -= travel;
    }
    reach = std::max(reach + travel, MIN_REACH);

    int finger = FIRST_FINGER;
    for (const float side : {-1.f, 1.f}) {
        touches.push_back({finger++, phase, centre + Vec2{0, side * reach}, Vec2{0, side * travel}, true});
    }
}

}  // namespace Engine
