#pragma once

#include <string>

#include "course/data/Quest.h"
#include "foundation/economy/CurrencyPrice.h"
#include "foundation/record/LevelSave.h"

namespace Golf::World {

struct TrackData;

// The score sheet of one attempt at a level.
class LevelData {
public:
    static constexpr float PERCENT_STAR_1 = LevelSave::PERCENT_STAR_1;
    static constexpr float PERCENT_STAR_2 = LevelSave::PERCENT_STAR_2;
    static constexpr float PERCENT_STAR_3 = LevelSave::PERCENT_STAR_3;

    LevelData() = default;
    LevelData(const TrackData& track, const LevelSave& save);

    std::string levelName = "Level";
    int levelNum = 0;
    int score = 0;
    int scoreMax = 0;
    int scoreBest = 0;
    int hits = 0;  // left to play
    int hitsUsed = 0;
    int hitStart = 0;
    int coinsCollected = 0;
    int coinsCount = 0;  // on the course
    int outOfBoundsCount = 0;
    int drownsCount = 0;
    int collisionWithCristalsCount = 0;
    int collisionWithBorderCount = 0;
    CurrencyPrice playPrice;
    Quest quest;
    bool questCompleted = false;
    bool isGiftTaken = false;

    float fillPercent() const { return ShareOfMax(score); }
    float fillBestPercent() const { return ShareOfMax(scoreBest); }
    int GetStars() const;

    // No count goes below 0. Each returns the new one.
    int AddPoints(int points);
    int AddHits(int amount);
    int AddCoins(int coins);
    int UseHit();

    // Takes the other sheet's level and the better of both results.
    LevelData& Merge(const LevelData& other);
    LevelSave ToSave() const;

private:
    float ShareOfMax(int points) const;
};

}  // namespace Golf::World
