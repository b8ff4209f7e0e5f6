#include "course/level/CourseSurroundings.h"

#include "course/art/Effects.h"
#include "course/level/LevelController.h"
#include "course/track/TrackConstructor.h"
#include "foundation/events/EventsController.h"

namespace Golf::World {

void CourseSurroundings::OnEnable() {
    EventsController::AddListener(EventsType::OnLevelStart, this, &CourseSurroundings::Fit);
}

void CourseSurroundings::OnDisable() {
    EventsController::RemoveListener(EventsType::OnLevelStart, this, &CourseSurroundings::Fit);
}

void CourseSurroundings::Fit(const LevelController& /*level*/) {
    const TrackConstructor& track = LevelController::instance().track();
    transform().SetPosition(track.transform().position() + Axis::UP * track.lowestFloor);
    Art::AddWeather(gameObject(), track.data.skin);
}

}  // namespace Golf::World
