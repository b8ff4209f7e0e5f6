/*
 * Waits, while enabled, for the level to start, then moves this object, tells the camera where the
 * hole is, adds the weather and starts the background sound. The sound is remembered in ambience,
 * so that Hush stops the right one on a new start or when the object is disabled.
 */
#include "course/level/CourseSurroundings.h"

#include "course/art/Effects.h"
#include "course/camera/CameraController.h"
#include "course/hole/FinishHole.h"
#include "course/level/LevelController.h"
#include "course/track/TrackConstructor.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

// Canyon and Snow share one sound, and a skin that is not named gets Back.
SoundIds AmbienceOf(TrackSkinType skin) {
    switch (skin) {
        case TrackSkinType::Sand: return SoundIds::BackWorld2;
        case TrackSkinType::Canyon:
        case TrackSkinType::Snow: return SoundIds::BackWorld3;
        default: return SoundIds::Back;
    }
}

}  // namespace

void CourseSurroundings::OnEnable() {
    EventsController::AddListener(EventsType::OnLevelStart, this, &CourseSurroundings::Fit);
}

void CourseSurroundings::OnDisable() {
    EventsController::RemoveListener(EventsType::OnLevelStart, this, &CourseSurroundings::Fit);
    Hush();
}

void CourseSurroundings::Fit(const LevelController& /*level*/) {
    const TrackConstructor& track = LevelController::instance().track();
    // The lowest floor counts from the track: with the track at height 2 and a floor of -3, this
    // object goes to -1.
    transform().SetPosition(track.transform().position() + Axis::UP * track.lowestFloor);
    if (track.finishHole) LevelController::instance().cameraController().holePlace = track.finishHole->restingPlace();
    Art::AddWeather(gameObject(), track.data.skin);
    // Must come before ambience is overwritten, or nothing would know which sound to stop.
    Hush();
    ambience = AmbienceOf(track.data.skin);
    SoundsAndMusicHolder::instance().PlaySound(*ambience);
}

void CourseSurroundings::Hush() {
    // The sound holder may be gone before this object is disabled, hence the test.
    if (ambience && SoundsAndMusicHolder::isExist()) SoundsAndMusicHolder::instance().StopSound(*ambience);
    ambience.reset();
}

}  // namespace Golf::World
