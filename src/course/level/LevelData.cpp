/*
 * Builds the score sheet for one attempt from the course's data and the stored record, keeps its
 * counts during play and turns it back into a record for saving. Points, hits and coins go through
 * adders that stop at 0. Stars are not stored on the sheet but worked out from the score each
 * time, so they follow every change to it.
 */
#include "course/level/LevelData.h"

#include <algorithm>

#include "course/data/TrackData.h"
#include "engine/core/Log.h"

namespace Golf::World {

LevelData::LevelData(const TrackData& track, const LevelSave& save)
    : levelName(track.trackName),
      levelNum(track.num),
      scoreMax(track.scoreMax),
      scoreBest(save.Score),
      hits(track.startHits),
      hitStart(track.startHits),
      coinsCount(track.coinsCount),
      playPrice(track.playPrice),
      quest(track.quest),
      questCompleted(save.QuestCompleted),
      isGiftTaken(save.GiftTaken) {}

// A course without a maximum gives 0 instead of dividing by zero. 150 points of 200 give 0.75.
float LevelData::ShareOfMax(int points) const {
    return scoreMax > 0 ? static_cast<float>(points) / static_cast<float>(scoreMax) : 0;
}

// Each threshold reached counts as 1, so a share that passes two of the three gives 2 stars.
int LevelData::GetStars() const {
    const float share = fillPercent();
    return (share >= PERCENT_STAR_1) + (share >= PERCENT_STAR_2) + (share >= PERCENT_STAR_3);
}

int LevelData::AddPoints(int points) {
    score = std::max(0, score + points);
    Log::Info("[LevelData] score = {}( +{} )", score, points);
    return score;
}

int LevelData::AddHits(int amount) {
    hits = std::max(0, hits + amount);
    Log::Info("[LevelData] hits = {}( {}{} )", hits, amount > 0 ? "+" : "", amount);
    return hits;
}

int LevelData::AddCoins(int coins) {
    coinsCollected = std::max(0, coinsCollected + coins);
    return coinsCollected;
}

// The shot is counted even when no hits are left: 0 left and 4 used becomes 0 left and 5 used.
int LevelData::UseHit() {
    ++hitsUsed;
    return AddHits(-1);
}

LevelData& LevelData::Merge(const LevelData& other) {
    levelName = other.levelName;
    levelNum = other.levelNum;
    scoreMax = other.scoreMax;
    hitStart = other.hitStart;
    score = std::max(score, other.score);
    hits = std::max(hits, other.hits);
    questCompleted = questCompleted || other.questCompleted;
    return *this;
}

LevelSave LevelData::ToSave() const {
    LevelSave save;
    save.ID = levelNum;
    save.Score = score;
    save.ScoreMax = static_cast<float>(scoreMax);
    save.Stars = GetStars();
    save.Coins = coinsCollected;
    save.CoinsMax = coinsCount;
    save.HitsUsed = hitsUsed;
    save.QuestCompleted = questCompleted;
    save.GiftTaken = isGiftTaken;
    return save;
}

}  // namespace Golf::World
