#pragma once

#include <optional>
#include <string>
#include <vector>

#include "course/data/BotLevelData.h"
#include "course/data/Quest.h"
#include "course/data/TrackPartData.h"
#include "course/data/TrackSkinType.h"

namespace Golf::World {

class TrackConstructor;

// The definition of a course, and the content of a course file.
struct TrackData {
    enum class Difficulty { None, VeryEasy, Easy, Medium, Hard, VeryHard };
    enum class AdditionalGoal { Coins, Hits, UsePowerUps, DontFlyOut, DontTouchCristals, DontDrown };

    Difficulty difficulty = Difficulty::None;
    std::string trackName = "Level New";
    int num = 1;  // unique across all packs
    int startHits = 5;
    int scoreMax = 2000;
    int coinsCount = 0;  // coins and coin spawners
    CurrencyPrice playPrice;
    AdditionalGoal additionalGoalType = AdditionalGoal::Coins;
    int additionalGoalValue = 0;
    Quest quest;
    TrackSkinType skin = TrackSkinType::Default;  // see TrackSkinData::Find
    std::vector<TrackPartData> parts;             // the start part first
    std::vector<ItemOnTrackData> decorations;
    std::optional<Battle::BotLevelData> botData;

    // The most coins that a battle can lay out here: the coin pick-ups, and the richest of the spawners' choices (each
    // spawner lays the pack of the same number, or its last). Unlike `coinsCount`, a pack counts all of its coins.
    int MostCoins() const;
    // World units that any ball must cover to be holed: from the start part, wherever on it the tee lies, to the
    // nearest cup or teleport. Through walls and over gaps, so every way round is longer.
    float ShortestWayToCup() const;
    // Refills the parts, the decorations and the coin count from a live course.
    void UpdateFromTrack(TrackConstructor& track);

    JSON_FIELDS(difficulty, trackName, num, startHits, scoreMax, coinsCount, playPrice, additionalGoalType,
                additionalGoalValue, quest, skin, parts, decorations, botData)
};

}  // namespace Golf::World
