#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf::Battle {

// A shot that worked from somewhere on a course.
struct BotMove {
    BotMove() = default;
    BotMove(float power, float angle, Vec3 position, std::string partName);

    std::string PartName;
    Vec3 Position;
    float Angle = 0;     // the ball's aim angle, in degrees
    float Power = 0;     // 0..1
    float Distance = 0;  // from the bot's ball; not stored

    void CalculateDistanceTo(Vec3 point);
    // Its weight in the bot's draw: the nearer, the likelier.
    float Chance() const;
    std::string ToString() const;

    bool operator==(const BotMove&) const = default;
    JSON_FIELDS(PartName, Position, Angle, Power)
};

// How the bot plays one battle course.
struct BotLevelData {
    static constexpr std::string_view LOG_PREFIX = "[<Color=Orange>BOT</Color>] ";

    float MinWaitTime = 0.5f;  // seconds before a shot
    float MaxWaitTime = 2;
    float RadiusNearHole = 0.5f;  // within it the bot aims straight at the hole
    float PossibleMovesRadius = 0.3f;
    int PossibleMovesMaxCount = 5;
    std::vector<BotMove> MovesList;

    // The shots recorded near the ball, topped up with the next nearest; nearest first.
    std::vector<BotMove> TryGetPossibleMoves(std::string_view partName, Vec3 ballPosition) const;
    void AddMove(BotMove move);
    void RemoveMove(const BotMove& move);
    // The course recorder writes the whole file and a load needs no finishing, so these have nothing to do.
    void SetDitry() {}
    void OnSerializedFull() {}

    JSON_FIELDS(MinWaitTime, MaxWaitTime, RadiusNearHole, PossibleMovesRadius, PossibleMovesMaxCount, MovesList)
};

}  // namespace Golf::Battle
