/*
 * Pins the level's ball just above the place of the box and then announces GiftCollision, which
 * Gift answers with its show.
 */
#include "course/items/pickups/PickUpGift.h"

#include "course/ball/Ball.h"
#include "course/items/pickups/Gift.h"
#include "course/level/LevelController.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float SOUND_DELAY = 0.5f;
constexpr float DESTROY_PAUSE = 0.3f;

}  // namespace

void PickUpGift::PickUp(const std::string&) {
    // The rising box may leave the ball and meet it again.
    if (Gift::IsOpening()) return;
    Ball& ball = LevelController::instance().ball();
    // Done before the broadcast, because the place is read from the box, which starts to rise with
    // that event. The level's ball is held, whatever the tag says.
    ball.transform().SetPosition(transform().position() + Axis::UP * BALL_LIFT);
    ball.FreezePosition(true);
    EventsController::Broadcast(EventsType::GiftCollision);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::openGift, SOUND_DELAY);
}

Routine PickUpGift::Destroy() {
    co_await Seconds(DESTROY_PAUSE);
}

}  // namespace Golf::World
