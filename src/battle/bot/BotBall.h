#pragma once

#include <optional>

#include "course/data/BotLevelData.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class Rigidbody;
}

namespace Golf::World {
class BallMultiPlayer;
class FinishHole;
class LevelStateBase;
}  // namespace Golf::World

namespace Golf::Battle {

// Plays the opponent's ball as a person would: looks for a moment, shoots, and waits for the ball to stop.
// It never touches the ball. Its shots go to the server and come back like anybody's.
class BotBall final : public Component {
public:
    // At the hole when near it; else a recorded shot, the likelier the nearer it began; else any.
    static BotMove CalculateNextMove(const Rigidbody& ball, const World::FinishHole& hole, const BotLevelData& data);
    // One of `moves`, not empty, drawn by their chances; one drawn evenly when the chances add up to nothing usable.
    static const BotMove& DrawByChance(const std::vector<BotMove>& moves);
    static float DistanceToPower(float distance);
    // Of the part under the ball; empty when there is none.
    static std::string CheckTrackPartName(const Rigidbody& ball);

    bool IsActive = false;
    bool IsRolling = false;

    // Without data the bot stays idle.
    void Init(const std::optional<BotLevelData>& levelData);
    void ResetBot();
    void ActivateBot();
    void WaitForNextMove();
    void PlayNextMove();
    float GetRandomWaitTime() const;

    void Awake() override;
    void Start() override;

private:
    Routine WaitAndPlay();
    void OnStartRolling();
    void OnStopRolling();
    void OnFinished();
    void OnTimesUp() { OnFinished(); }
    void OnStateChange(World::LevelStateBase& state);

    Handle<Rigidbody> body;
    std::optional<BotLevelData> data;
    RoutineHandle waiting;
};

}  // namespace Golf::Battle
