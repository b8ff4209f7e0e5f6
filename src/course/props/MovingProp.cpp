#include "course/props/MovingProp.h"

#include "course/props/PropClock.h"

namespace Golf::World {
namespace {

// In a battle a spin is a function of the shared clock alone, and starts over after this many milliseconds.
constexpr double SHARED_SPIN_WRAP = 36'000;

}  // namespace

void MovingProp::Start() {
    restPosition = transform().localPosition();
    restRotation = transform().localRotation();
    clock = PropClock::Of(gameObject());
    clock->Add(*this);
}

void MovePlatform::Pose(double seconds) {
    if (duration <= 0) return;
    const auto cycle = static_cast<float>(std::fmod(seconds + headStart, duration)) / duration;
    transform().SetLocalPosition(Lerp(restPosition, pos2, Clamp01(std::sin(PI * cycle))));
}

void SmoothMovePlatform::Pose(double seconds) {
    const float offset =
        static_cast<float>(std::sin((seconds + headStart) * speed)) * (moveLeft ? distance : -distance);
    transform().SetLocalPosition(restPosition + (moveX ? Axis::RIGHT : Axis::FORWARD) * offset);
}

void SimpleRotation::Pose(double seconds) {
    if (const std::optional<double> shared = clock->SharedClockAt(seconds)) {
        seconds = std::fmod(*shared, SHARED_SPIN_WRAP) / 1000;
    }
    const Vec3 rate = Vec3(x, y, z) * speed * DEGREES_PER_SECOND;
    if (rate == Vec3(0)) return;
    const auto angle = static_cast<float>(std::fmod((seconds + headStart) * glm::length(rate), 360));
    transform().SetLocalRotation(restRotation * AngleAxis(angle, glm::normalize(rate)));
}

}  // namespace Golf::World
