#pragma once

#include "battle/messages/Emoji.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {
class Ball;
class BallMultiPlayer;
}  // namespace Golf::World

namespace Golf::Battle {

class BattleEmoji;
class BotBall;

// A player's ball as the battle sees it: hands each command to the local player's ball or to the opponent's.
class BattleBall final : public Component {
public:
    Handle<World::Ball> ballLocal;
    Handle<World::BallMultiPlayer> ballOpponent;
    Handle<BotBall> bot;
    Handle<BattleEmoji> emoji;

    bool IsLocal() const { return ballLocal; }
    bool IsOpponent() const { return ballOpponent; }
    bool IsBot() const { return bot; }

    Vec3 GetPosition() const;
    // At once, and with a delay once more after that many seconds, unless a move or a shot comes first.
    void ToPosition(Vec3 position, float delay = 0);
    // The local ball takes its own aim instead of the force.
    void Shoot(Vec3 force);
    void SetVisible(bool visible);
    void SetPhysic(bool enable);
    void SetName(const std::string& name);
    void ShowEmoji(Emoji picture);

private:
    template <class Command>
    void OnBall(Command command) const;
};

}  // namespace Golf::Battle
