#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/record/AchievementSave.h"
#include "foundation/record/BattleSave.h"
#include "foundation/record/Currencies.h"
#include "foundation/record/LevelSave.h"
#include "foundation/record/PowerUpSave.h"
#include "foundation/record/Settings.h"

namespace Golf {

struct Gifts {
    std::string TakenOnLevels;      // " 3, 7,": one entry for each level whose gift box was taken
    std::int64_t FreeSpinTime = 0;  // Unix seconds of the next free spin; 0 is at once
    JSON_FIELDS(TakenOnLevels, FreeSpinTime)

    bool IsTakenOn(int levelNum) const;
    void MarkTakenOn(int levelNum);
    // Every level taken in either.
    void Merge(const Gifts& other);
};

struct Tutorial {
    int StartStage = 0;  // 0 until the first level's tutorial has begun
    JSON_FIELDS(StartStage)
};

// Everything that the game remembers about the player. Names and order of the fields are the format of the local
// save and of the cloud copy. Change a field in place, then call its part's saver on ProgressManager.
struct PlayerData {
    std::string UserId;  // empty until the first sign-in
    std::string UserName;
    std::string UserAvatar;
    std::string FacebookId;
    std::string FacebookToken;  // part of the format, always empty: the token is never stored
    std::string SocialId;
    std::int64_t LastTime = 0;  // of the last local save, in 100 ns ticks since 1970
    Golf::Currencies Currencies;
    std::vector<PowerUpSave> PowerUps;
    std::vector<LevelSave> Levels;             // level n at index n, behind a placeholder
    std::vector<AchievementSave> Achievement;  // each at the index of its id
    Golf::Gifts Gifts;
    Golf::Settings Settings;
    Golf::Tutorial Tutorial;
    BattleSave BattleSession;
    JSON_FIELDS(UserId, UserName, UserAvatar, FacebookId, FacebookToken, SocialId, LastTime, Currencies, PowerUps,
                Levels, Achievement, Gifts, Settings, Tutorial, BattleSession)

    PlayerData() = default;
    PlayerData(std::string userId, std::int64_t time) : UserId(std::move(userId)), LastTime(time) {}

    // The highest level with a stored result; 0 for a new player.
    int CurrentLevel() const;
    bool IsVIP() const;

    float GetLevelPercent(int levelNum) const { return GetLevelSave(levelNum).Percent(); }
    // An empty result for a level never won.
    LevelSave GetLevelSave(int levelNum) const;
    // Stores the result, or merges it into the stored one. Null, and logged, for a level that is not yet reached.
    LevelSave* SetLevel(const LevelSave& levelSave);
    int SetAchivement(int index, const AchievementSave& save);

    int GetLevelsCount_with_AllStars() const;
    int GetLevelsCount_with_HoleInOne() const;
    int GetLevelsCount_with_NoCoins() const;
    int GetLevelsCount_with_AllCoins() const;

    std::string ToJson() const;
    // Takes over the fields present and puts their lists in order. Throws JsonError, and then changes nothing.
    void Overwrite(const Json& fields);
    // The same for a damaged copy: a field that cannot be read keeps its value. Answers the paths of those fields.
    std::vector<std::string> OverwriteReadable(const Json& fields);
    // Adds what the player did on `played` since it held `start`: levels won and the best of each result, coins,
    // stars, energy and power-ups earned and spent, gifts and spins taken. Achievements and the tutorial keep the
    // further of the two; settings stay.
    void AddPlaySince(const PlayerData& start, const PlayerData& played);
};

}  // namespace Golf
