/*
 * Decides what a ball dropping into the cup means. The player's own ball moves the level to
 * InHole, while an opponent's leaves the level's state alone and is only announced by a sound and
 * an event.
 */
#include "course/hole/BallInHole.h"

#include "course/art/Effects.h"
#include "course/data/GameLayer.h"
#include "course/data/TagsConstantList.h"
#include "course/level/LevelController.h"
#include "engine/physics/Collider.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

void BallInHole::OnTriggerEnter(Collider& other) {
    const GameObject& ball = other.gameObject();
    if (!GameLayer::IsBall(ball.layer)) return;

    LevelController& level = LevelController::instance();
    if (ball.tag == TagsConstantList::ball) {
        level.SetState(LevelState::InHole);
        Art::PlayEffect(Art::Effect::Confetti, transform().position());
    } else if (ball.tag == TagsConstantList::ballMultiPlayer && level.battle()) {
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::ballInHole);
        EventsController::Broadcast(EventsType::OnOpponentInHole);
    }
}

}  // namespace Golf::World
