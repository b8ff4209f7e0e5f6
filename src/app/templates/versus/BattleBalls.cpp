/*
 * Builds the three kinds of ball in a battle: the local player's, a remote opponent's and a bot's.
 * In each, BattleBall sits on the root and links to parts on the ball's body, which has to exist
 * first. The bot's ball is an opponent's ball with one more component.
 */
#include "app/templates/versus/BattleBalls.h"

#include "app/templates/play/BallTemplate.h"
#include "battle/ball/BallMultiPlayer.h"
#include "battle/ball/BattleBall.h"
#include "battle/ball/BattleEmoji.h"
#include "battle/bot/BotBall.h"
#include "course/ball/Ball.h"
#include "course/data/TagsConstantList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace Golf::App {

using namespace Battle;

namespace {

const Color OPPONENT_COLOR = Color::Hex(0xFF9DA8);
constexpr Vec3 ABOVE_NAME{0, 0.62f, 0};
// Side by side on the tee, the opponent's name would otherwise cover the player's ball.
constexpr Vec3 OPPONENT_LIFT{0, 0.44f, 0};

// One picture that pops up, follows the ball while it rises a little, and fades.
ParticleStyle EmojiStyle() {
    return {.burst = 1,
            .lifetime = {2},
            .drift = {0, 0.06f, 0},
            .size = {0.38f},
            .popIn = 0.08f,
            .fadeOut = 0.15f,
            .followsEmitter = true};
}

// The emoji and its particles go on the body rather than the root, so that they follow the ball as
// it rolls. An opponent passes the lift of its name, which puts the emoji at 0.62 + 0.44 = 1.06.
BattleBall& AddBattleBall(GameObject& root, GameObject& ball, Vec3 lift = {}) {
    auto& battleBall = root.AddComponent<BattleBall>();
    battleBall.emoji = ball.AddComponent<BattleEmoji>();
    battleBall.emoji->particles = AddParticles(ball, "Emoji", EmojiStyle(), ABOVE_NAME + lift);
    return battleBall;
}

BattleBall& AddOpponentBall(GameObject& root) {
    GameObject& ball = AddBallBody(root, TagsConstantList::ballMultiPlayer, OPPONENT_COLOR);
    BattleBall& battleBall = AddBattleBall(root, ball, OPPONENT_LIFT);
    battleBall.ballOpponent = ball.AddComponent<World::BallMultiPlayer>();
    TextMesh& name = AddBallName(ball);
    name.material.color = OPPONENT_COLOR;
    // Adds to the position that AddBallName chose, so a change there carries over to the opponent.
    name.transform().SetLocalPosition(name.transform().localPosition() + OPPONENT_LIFT);
    battleBall.ballOpponent->textName = name;
    return battleBall;
}

}  // namespace

void BuildLocalBattleBall(GameObject& root) {
    World::Ball& ball = AddPlayerBall(root);
    AddBattleBall(root, ball.gameObject()).ballLocal = ball;
}

void BuildOpponentBall(GameObject& root) {
    AddOpponentBall(root);
}

void BuildBotBall(GameObject& root) {
    BattleBall& ball = AddOpponentBall(root);
    // The battle ball and the opponent's component share one BotBall. This relies on
    // AddOpponentBall having set ballOpponent.
    ball.bot = ball.ballOpponent->bot = ball.ballOpponent->gameObject().AddComponent<BotBall>();
}

}  // namespace Golf::App
