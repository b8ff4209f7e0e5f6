#include "foundation/toolbox/testScript.h"

#include "engine/core/Time.h"

namespace GolfTesting {

using namespace Engine;

void testScript::Awake() {
    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    lastFrameTime = Time::realtimeSinceStartup();
}

// By real time, since game time leaves out the very stalls that this is meant to show.
void testScript::Update() {
    const double now = Time::realtimeSinceStartup();
    const double elapsed = now - std::exchange(lastFrameTime, now);
    if (elapsed > 0) fps->SetText(fmt::format("{:.0f}", 1 / elapsed));
}

void testScript::Rotate(int direction) {
    const float degrees = Time::deltaTime() * static_cast<float>(Speed * direction);
    ToRotate->transform().RotateAround(rotateAround->transform().position(), Axis::UP, degrees);
}

}  // namespace GolfTesting
