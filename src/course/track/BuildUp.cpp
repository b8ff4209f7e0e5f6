/*
 * Sinks an object at once and lets a named tween raise it back to its recorded local position.
 */
#include "course/track/BuildUp.h"

#include "engine/motion/Tween.h"

namespace Golf::World {
namespace {

constexpr float RISE_SECONDS = 1.5f;
constexpr const char* TWEEN_NAME = "BuildAnimation";

}  // namespace

void BuildUp::Start(GameObject& object, float depth, float delay) {
    // A rise still under way is finished first; otherwise the sunken position would be recorded as
    // the resting one.
    Stop(object);
    restingPosition = object.transform().position();
    if (!object.activeInHierarchy()) return;

    home = object.transform().localPosition();
    object.transform().SetLocalPosition(*home + Axis::DOWN * depth);
    Tween::MoveTo(object, *home, RISE_SECONDS, Tween::Space::Local)
        .Named(TWEEN_NAME)
        .Delayed(delay)
        .Eased(Ease::OutQuart);
}

void BuildUp::Stop(GameObject& object) {
    // Without a running tween, home may be left from an earlier rise, so the object is not moved.
    if (!home || !Tween::IsRunning(object, TWEEN_NAME)) return;
    Tween::Stop(object, TWEEN_NAME);
    object.transform().SetLocalPosition(*home);
}

}  // namespace Golf::World
