/*
 * Sorts the balls that enter the volume by their tag: the player's own changes the level's state,
 * while in a battle the opponent's is sent back to its last position after Ball::REVIVE_DELAY.
 */
#include "course/items/obstacles/TriggerOutOfBounds.h"

#include "course/ball/Ball.h"
#include "course/data/GameLayer.h"
#include "course/data/TagsConstantList.h"
#include "course/level/LevelController.h"
#include "course/versus/IBattle.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

void TriggerOutOfBounds::Start() {
    gameObject().layer = GameLayer::BORDER_ID;
}

void TriggerOutOfBounds::OnTriggerEnter(Collider& other) {
    const GameObject& ball = other.gameObject();
    if (!GameLayer::IsBall(ball.layer)) return;

    LevelController& level = LevelController::instance();
    if (ball.tag == TagsConstantList::ball) {
        // No sound is asked for here, as LevelController::OutOfBounds plays the same one.
        level.SetState(LevelState::OutOfBounds);
    } else if (ball.tag == TagsConstantList::ballMultiPlayer && level.battle()) {
        // The opponent may be gone already; the sound plays all the same.
        if (IBattlePlayer* opponent = level.battle()->opponentPlayer())
            opponent->BallToLastPosition(Ball::REVIVE_DELAY);
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::outOfBounds);
    }
}

}  // namespace Golf::World
