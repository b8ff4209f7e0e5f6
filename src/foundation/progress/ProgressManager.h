#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/progress/DataPart.h"
#include "foundation/progress/GameData.h"
#include "foundation/record/PlayerData.h"

namespace Golf {

enum class DataMergeResult { EmptyData, LocalDataNewest, CloudDataNewest, UserIDMismatch };

// Owns the run's player record and game settings. Saving is write-behind: a saver marks the record dirty and tells
// the cloud copy, and the record reaches the disk within 20 frames, provided that it has a user id.
class ProgressManager {
public:
    static constexpr std::string_view SAVE_NAME = "saveData";
    static constexpr std::string_view SAVE_VERSION_NAME = "SAVE_VERSION";
    static constexpr std::string_view GAME_DATA_NAME = "gameData";
    // Present while the stored record waits for its cloud copy: see isRestorePending.
    static constexpr std::string_view RESTORE_PENDING_NAME = "RESTORE_PENDING";
    // A record stored by an older version loses its progress.
    static constexpr int SAVE_VERSION = 2;

    // Asks for the remote settings. The first call also starts the flusher, on `host`'s object or on one of its own.
    static void Init(Component* host = nullptr);

    // Loaded or made at the first read. The reference stays good for the run; those into its lists do not.
    static PlayerData& playerData();
    // The stored record; a new one when there is none or it is damaged.
    static PlayerData LoadData();
    static void SetPlayerData(PlayerData record);
    static PlayerData CreateDefaultData(std::string userId);
    // The newer of two records of one user wins, a tie going to the cloud; another user's record always does, and
    // the local one is kept aside. A copy that cannot be read whole, or has no user id, never wins against a real
    // record. A record that waits for its copy takes what can be read of it, and adds only what was played since; it
    // is stored so at once, the mark cleared, before anything of it can go up, and a merge that the disk refuses is
    // not made (EmptyData).
    static DataMergeResult MergeData(std::string_view newJsonData);
    // True when a record has been stored.
    static bool isFirstLaunch();

    static void SaveAll(bool notifyListeners);
    static void SaveMoney();
    static void SaveLevel(const LevelSave& levelSave);
    static void SaveAchivement(int index, const AchievementSave& save);
    static void SaveSettings();
    static void SaveTutorial();
    static void SaveGifts();
    static void SaveBattleSession();

    // Writes a dirty record now.
    static void CheckIsNeedToSave();
    // Nothing is written while set: a fresh save time would make a stale record win against the cloud copy.
    static bool& isAwaitingCloudCopy();
    // Set while the record, rebuilt from a damaged one or reset by the version rule, waits for the cloud copy of its
    // user: it is then written without a save time, so that it cannot pass for newer than that copy, and nothing of it
    // goes up. Only a merge of a copy clears it, and a new account, which has no copy to wait for. It is stored as its
    // own key with the record; a record of an older game without a save time and without the key counts as whole.
    static bool& isRestorePending();

    static Event<std::int64_t>& OnLastTimeChanged();
    static Event<const PlayerData&>& OnDataChanged();
    static Event<const DataPart&>& OnDataPartChanged();

    // The adopted settings, else those of the last run, else the defaults. Read them anew at each use.
    static const GameData& gameData();
    static void SetGameData(GameData settings);
    static GameData LoadGameData();
    // Adopts the settings unless their version is lower or they cannot work.
    static DataMergeResult MergeGameData(const GameData* newData);
    static void OnRemoteSucces(const GameData& data);
    static void OnRemoteError(const std::string& error);
    static Event<bool>& OnRemoteResult();
};

}  // namespace Golf
