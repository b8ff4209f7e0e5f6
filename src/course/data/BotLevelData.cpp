/*
 * Holds the bot's recorded shots and picks candidates for a ball's position. Distances are worked
 * out on a copy of the list, and Chance turns them into weights.
 */
#include "course/data/BotLevelData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Golf::Battle {
namespace {

// Reached at a distance of 0.05.
constexpr float MAX_CHANCE = 20;

}  // namespace

BotMove::BotMove(float power, float angle, Vec3 position, std::string partName)
    : PartName(std::move(partName)), Position(position), Angle(angle), Power(power) {}

void BotMove::CalculateDistanceTo(Vec3 point) {
    Distance = glm::distance(point, Position);
}

float BotMove::Chance() const {
    // A shot 0.5 away weighs 2. Zero is caught before the division.
    return Distance <= 0 ? MAX_CHANCE : std::min(1 / Distance, MAX_CHANCE);
}

std::string BotMove::ToString() const {
    return fmt::format("(part={},\tdistance={:.3f},\tchance={:.3f},\tposition={},\tangle={:.2f},\tpower={:.3f})",
                       PartName, Distance, Chance(), Position, Angle, Power);
}

std::vector<BotMove> BotLevelData::TryGetPossibleMoves(std::string_view partName, Vec3 ballPosition) const {
    Log::Info("{}Try Get Possible Moves: part={}, ball={}", LOG_PREFIX, partName, ballPosition);
    // Shots of all parts are considered; partName goes only to the log.
    std::vector<BotMove> moves = MovesList;
    for (BotMove& move : moves) move.CalculateDistanceTo(ballPosition);
    std::ranges::stable_sort(moves, {}, &BotMove::Distance);

    const auto isNear = [&](const BotMove& move) { return move.Distance <= PossibleMovesRadius; };
    const int near = static_cast<int>(std::ranges::count_if(moves, isNear));
    // Every shot added shrinks the room for more, so far ones fill only half of what the near ones leave.
    int others = 0;
    while (near + others < std::ssize(moves) && others <= PossibleMovesMaxCount - (near + others)) ++others;
    // The near shots are never cut. With a maximum of 5 and a long list, one near shot is joined
    // by three others, five by one, and six by none.
    moves.resize(near + others);

    Log::Info("{}Possible Moves: nice={}, other={}", LOG_PREFIX, near, others);
    for (const BotMove& move : moves) Log::Info("{}- move: {}", LOG_PREFIX, move.ToString());
    return moves;
}

void BotLevelData::AddMove(BotMove move) {
    MovesList.push_back(std::move(move));
    // The stable sort keeps shots of one part in the order they were added.
    std::ranges::stable_sort(MovesList, {}, &BotMove::PartName);
}

void BotLevelData::RemoveMove(const BotMove& move) {
    // Equality includes Distance, so it must match the stored shot's too. Only the first match
    // goes.
    if (const auto found = std::ranges::find(MovesList, move); found != MovesList.end()) MovesList.erase(found);
}

}  // namespace Golf::Battle
