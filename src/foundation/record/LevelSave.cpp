/*
 * Rates a score against its maximum and folds a second result of the same level into this one.
 */
#include "foundation/record/LevelSave.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Golf {

float LevelSave::Percent() const {
    return ScoreMax > 0 ? static_cast<float>(Score) / ScoreMax : 0;
}

LevelSave& LevelSave::Merge(const LevelSave& other) {
    if (ID != other.ID) {
        Log::Error("[LevelSave] Level ID != save ID ({}!={})", ID, other.ID);
        return *this;
    }
    Score = std::max(Score, other.Score);
    // The maxima come from the other result: 60 of 80 merged with 50 of 100 gives 60 of 100, a
    // Percent of 0.6.
    ScoreMax = other.ScoreMax;
    Stars = std::max(Stars, other.Stars);
    Coins = std::max(Coins, other.Coins);
    CoinsMax = other.CoinsMax;
    HitsUsed = std::min(HitsUsed, other.HitsUsed);
    QuestCompleted |= other.QuestCompleted;
    GiftTaken |= other.GiftTaken;
    return *this;
}

}  // namespace Golf
