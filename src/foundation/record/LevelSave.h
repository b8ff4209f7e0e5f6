#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

// The best result of one quest level. An ID of 0 marks a place in the list that holds no result.
struct LevelSave {
    int ID = 0;
    int Score = 0;
    float ScoreMax = 0;
    int Stars = 0;
    int Coins = 0;
    int CoinsMax = 0;
    int HitsUsed = 0;
    bool QuestCompleted = false;
    bool GiftTaken = false;
    JSON_FIELDS(ID, Score, ScoreMax, Stars, Coins, CoinsMax, HitsUsed, QuestCompleted, GiftTaken)

    // The shares of the maximum score that earn each star.
    static constexpr float PERCENT_STAR_1 = 0.1f;
    static constexpr float PERCENT_STAR_2 = 0.5f;
    static constexpr float PERCENT_STAR_3 = 0.9f;

    // The score's share of the maximum; 0 for an empty result.
    float Percent() const;
    // Keeps the best of both, and the other's maxima.
    LevelSave& Merge(const LevelSave& other);

    bool operator==(const LevelSave&) const = default;
};

}  // namespace Golf
