/*
 * Each prop records its rest pose in Start, registers with its tree's PropClock, and from then on
 * derives its pose from the moment it is handed. No motion is accumulated between calls, so the
 * clock may jump or step back, and the same moment gives the same pose.
 */
#include "course/props/MovingProp.h"

namespace Golf::World {
namespace {

// In a battle a spin is a function of the shared clock alone, and starts over after this many milliseconds.
constexpr double SHARED_SPIN_WRAP = 36'000;

}  // namespace

void MovingProp::Start() {
    restPosition = transform().localPosition();
    restRotation = transform().localRotation();
    clock = PropClock::Of(gameObject());
    startedAt = clock->Add(*this);
    // Pose needs both the rest pose and startedAt, so it comes last.
    Pose(clock->now());
}

double MovingProp::SecondsOnItsOwn(const PropMoment& moment) const {
    return std::max(moment.sinceStart - startedAt, 0.0) + headStart;
}

void MovePlatform::Pose(const PropMoment& moment) {
    if (duration <= 0) return;
    const double seconds =
        moment.shared ? *moment.shared / PropMoment::MILLISECONDS + headStart : SecondsOnItsOwn(moment);
    const auto cycle = static_cast<float>(std::fmod(seconds, duration)) / duration;
    // Half a sine wave per cycle: with duration 4 it is at its rest position at 0 s, at pos2 after
    // 2 s and back at 4 s.
    transform().SetLocalPosition(Lerp(restPosition, pos2, Clamp01(std::sin(PI * cycle))));
}

void SmoothMovePlatform::Pose(const PropMoment& moment) {
    // Until play begins it holds the offset that headStart alone gives.
    const double seconds = moment.played.value_or(0) + headStart;
    const float offset = static_cast<float>(std::sin(seconds * speed)) * (moveLeft ? distance : -distance);
    transform().SetLocalPosition(restPosition + (moveX ? Axis::RIGHT : Axis::FORWARD) * offset);
}

void SimpleRotation::Pose(const PropMoment& moment) {
    const Vec3 rate = Vec3(x, y, z) * speed * DEGREES_PER_SECOND;
    // A zero rate has no axis, and normalising it would divide by zero.
    if (rate == Vec3(0)) return;
    const double seconds = moment.shared
                               ? std::fmod(*moment.shared, SHARED_SPIN_WRAP) / PropMoment::MILLISECONDS + headStart
                               : SecondsOnItsOwn(moment);
    const auto angle = static_cast<float>(std::fmod(seconds * glm::length(rate), 360));
    transform().SetLocalRotation(restRotation * AngleAxis(angle, glm::normalize(rate)));
}

}  // namespace Golf::World
