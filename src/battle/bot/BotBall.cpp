/*
 * Drives the bot's turns as a cycle: a random wait, a computed shot sent through BattleManager,
 * then the ball's own start and stop events, the latter beginning the next wait. The cycle starts
 * with OnFirstHit and needs level data, taken at the Overview state or in Start. IsActive gates
 * the shot and the rolling events, and IsRolling keeps a wait that ends during a roll from
 * shooting. A holed ball or the end of the time reports the bot as finished and resets it.
 */
#include "battle/bot/BotBall.h"

#include <algorithm>

#include "battle/ball/BallMultiPlayer.h"
#include "battle/match/BattleManager.h"
#include "course/ball/Ball.h"
#include "course/hole/FinishHole.h"
#include "course/level/LevelController.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartBase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/events/EventsController.h"

namespace Golf::Battle {

using namespace World;

namespace {

constexpr std::string_view PREFIX = BotLevelData::LOG_PREFIX;
constexpr float FLOOR_REACH = 5;
constexpr float FULL_POWER_DISTANCE = 10;
constexpr float LEAST_POWER = 0.01f;
constexpr float BLIND_POWER_MIN = 0.1f;
constexpr float BLIND_POWER_MAX = 0.6f;
// An aim's angle points back from the ball, to where the finger would be.
constexpr float HALF_TURN = 180;

}  // namespace

// It listens for its whole life, since the time may run out while a hazard has hidden the ball.
void BotBall::Awake() {
    body = GetComponent<Rigidbody>();
    BallMultiPlayer& ball = *GetComponent<BallMultiPlayer>();
    ball.OnStartRolling.Add(this, &BotBall::OnStartRolling);
    ball.OnStopRolling.Add(this, &BotBall::OnStopRolling);
    if (LevelController::isExist()) LevelController::instance().OnStateChange.Add(this, &BotBall::OnStateChange);
    EventsController::AddListener(EventsType::OnFirstHit, this, &BotBall::ActivateBot);
    EventsController::AddListener(EventsType::OnOpponentInHole, this, &BotBall::OnFinished);
    EventsController::AddListener(EventsType::OnTimesUp, this, &BotBall::OnTimesUp);
}

void BotBall::Start() {
    // Covers a bot that has no data yet because no Overview state has reached its listener.
    if (!data && LevelController::isExist()) Init(LevelController::instance().track().data.botData);
}

void BotBall::OnStateChange(LevelStateBase& state) {
    if (state.State() == LevelState::Overview) Init(LevelController::instance().track().data.botData);
}

void BotBall::Init(const std::optional<BotLevelData>& levelData) {
    if (!levelData) return Log::Error("{}Can't Init! bot data = null!", PREFIX);
    Log::Info("{}Init Bot", PREFIX);
    data = levelData;
    ResetBot();
}

void BotBall::ResetBot() {
    Log::Info("{}Reseting Bot...", PREFIX);
    StopAllCoroutines();
    // The data stays, so a later OnFirstHit can activate the bot again without another Init.
    IsActive = IsRolling = false;
}

void BotBall::ActivateBot() {
    if (!data) return;
    Log::Info("{}Activate Bot", PREFIX);
    IsActive = true;
    WaitForNextMove();
}

void BotBall::WaitForNextMove() {
    // One wait at a time: a second would lead to two shots in one turn.
    if (waiting) return Log::Error("{}Can't Wait For Next Move! Already waiting...", PREFIX);
    waiting = StartCoroutine(WaitAndPlay());
}

float BotBall::GetRandomWaitTime() const {
    return data ? Random::Range(data->MinWaitTime, data->MaxWaitTime) : 0;
}

Routine BotBall::WaitAndPlay() {
    const float time = GetRandomWaitTime();
    Log::Info("{}Wait for Next Move... {:.2f} sec", PREFIX, time);
    co_await Seconds(time);
    // A turn skipped here is taken up again by OnStopRolling, which starts a new wait.
    if (!IsRolling) PlayNextMove();
}

void BotBall::PlayNextMove() {
    if (!IsActive) return;
    Log::Info("{}Play Next Move...", PREFIX);
    const BotMove move = CalculateNextMove(*body, *LevelController::instance().track().finishHole, *data);
    BattleManager::instance().BotSendShootMessage(Ball::GetShootForce(move.Power, move.Angle));
}

void BotBall::OnStartRolling() {
    if (!IsActive) return;
    Log::Info("{}Start Rolling...", PREFIX);
    IsRolling = true;
}

void BotBall::OnStopRolling() {
    if (!IsActive) return;
    Log::Info("{}Stop Rolling!", PREFIX);
    IsRolling = false;
    BattleManager::instance().BotSendPosition();
    WaitForNextMove();
}

// The ball is holed, or the time is up.
void BotBall::OnFinished() {
    BattleManager::instance().BotSendFinished();
    ResetBot();
}

BotMove BotBall::CalculateNextMove(const Rigidbody& ball, const FinishHole& hole, const BotLevelData& data) {
    const Vec3 position = ball.position();
    const Vec3 toHole = hole.transform().position() - position;
    // The distance includes the height difference, and a ball exactly at RadiusNearHole still aims
    // at the hole.
    if (const float distance = glm::length(toHole); distance <= data.RadiusNearHole)
        return {DistanceToPower(distance), YawOf(toHole) + HALF_TURN, position, {}};

    const std::vector<BotMove> moves = data.TryGetPossibleMoves(CheckTrackPartName(ball), position);
    // The drawn move is a reference into the local vector; returning by value copies it before the
    // vector goes.
    if (!moves.empty()) return DrawByChance(moves);
    return {Random::Range(BLIND_POWER_MIN, BLIND_POWER_MAX), Random::Range(0.f, HALF_TURN), position, {}};
}

const BotMove& BotBall::DrawByChance(const std::vector<BotMove>& moves) {
    const BotMove& fallback = moves[Random::Range(0, static_cast<int>(moves.size()))];
    float sum = 0;
    for (const BotMove& move : moves) sum += move.Chance();
    // Each move owns a stretch of 0 to sum as long as its chance. With chances 1 and 3, a draw of
    // 2.5 passes the first total of 1 and falls within the second of 4.
    const float drawn = Random::Range(0.f, sum);
    Log::Info("{}Random = {:.3f} / sum={:.3f}", PREFIX, drawn, sum);

    float total = 0;
    for (const BotMove& move : moves) {
        total += move.Chance();
        Log::Info("{}- compare: {:.3f} <= {}", PREFIX, drawn, total);
        if (drawn <= total) {
            Log::Info("{}Found it!!!", PREFIX);
            return move;
        }
    }
    // Reached when no comparison held, as with a sum that is not a number.
    return fallback;
}

float BotBall::DistanceToPower(float distance) {
    // The root makes power rise quickly at short range: 2.5 gives 0.5 + 0.01 = 0.51, while 10
    // gives 1.01 and is cut to 1.
    return std::min(std::sqrt(distance / FULL_POWER_DISTANCE) + LEAST_POWER, 1.f);
}

std::string BotBall::CheckTrackPartName(const Rigidbody& ball) {
    const auto floor = Physics::SweepTest(ball, Axis::DOWN, FLOOR_REACH);
    // The collider may sit on a child of the part, so the search goes up through the parents.
    const auto* part = floor ? floor->collider->gameObject().GetComponentInParent<TrackPartBase>() : nullptr;
    return part ? part->gameObject().name : "";
}

}  // namespace Golf::Battle
