/*
 * Points the adapter objects at the running battle's players and level, and answers null when
 * there is none to show.
 */
#include "battle/match/BattleForCourse.h"

#include "battle/records/BattleRandom.h"

namespace Golf::Battle {

float BattleForCourse::NextRandom() {
    return BattleRandom::Next();
}

World::IBattlePlayer* BattleForCourse::Player::For(const BattlePlayerPtr& present) {
    if (!present) return nullptr;
    player = present;
    return this;
}

std::string BattleForCourse::Player::Nickname() const {
    return player->Nickname();
}

float BattleForCourse::Player::TimePlayed() const {
    // Zero while the player has no current level.
    return player->CurrentLevel() ? player->CurrentLevel()->TimePlayed() : 0;
}

World::IBattleRound* BattleForCourse::Round::For(const BattleManager& battle) {
    if (!battle.Session || !battle.Session->CurrentLevel()) return nullptr;
    arena = battle.Arena;
    session = battle.Session->Local();
    return this;
}

void BattleForCourse::Round::FixTimePlayed(float seconds) {
    level().FixTimePlayed_InSeconds(seconds);
    // The limit is only raised here: 75 seconds against a limit of 60 makes it 75, while 50 leaves
    // 60.
    level().TimeLimit = std::max(level().TimeLimit, seconds);
}

}  // namespace Golf::Battle
