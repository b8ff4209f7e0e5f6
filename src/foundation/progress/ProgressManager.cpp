#include "foundation/progress/ProgressManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Wire.h"
#include "engine/storage/Preferences.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/economy/PowerUpStock.h"
#include "foundation/progress/IRemoteConfig.h"
#include "foundation/progress/ProgressHost.h"
#include "foundation/progress/RecordsAside.h"
#include "foundation/timers/GameTimers.h"
#include "foundation/utilities/Extension.h"

namespace Golf {
namespace {

struct State {
    Handle<ProgressHost> host;
    std::optional<PlayerData> record;
    bool isDirty = false;
    bool isAwaitingCloudCopy = false;
    bool isRestorePending = false;
    Event<std::int64_t> onLastTimeChanged;
    Event<const PlayerData&> onDataChanged;
    Event<const DataPart&> onDataPartChanged;
};

State& state() {
    return PerRun<State>();
}

// What a merge needs to know of a cloud text before it takes it.
struct PlayerDataProxy {
    std::string UserId;
    std::int64_t LastTime = 0;
    JSON_FIELDS(UserId, LastTime)
};

void ResetProgress(PlayerData& record) {
    PowerUpStock* stock = Wire<PowerUpStock>::Find();
    record.Achievement = AchievementSave::StartList();
    record.Currencies = CurrenciesManager::instance().GetStartCurrencies();
    record.Levels = {LevelSave()};
    record.PowerUps = stock ? stock->GetStartPowerUps() : std::vector<PowerUpSave>();
}

// The record as a log may show it: see ShortUserId.
std::string ForTheLog(const PlayerData& record) {
    Json shown = ToJson(record);
    shown.Set("UserId", std::string(Extension::ShortUserId(record.UserId)));
    return shown.Dump();
}

// Rebuilt around the id that could still be read: the sign-in brings back the rest.
PlayerData Rebuilt(std::string damagedText, std::string_view reason) {
    PlayerData record = ProgressManager::CreateDefaultData(RecordsAside::SalvageUserId(damagedText));
    RecordsAside::KeepDamaged(std::move(damagedText), reason, record);
    return record;
}

// A start that was ended after the damaged record went aside, by a game that stored its rebuilt record only later.
PlayerData RebuiltFromAside(PlayerData empty) {
    const auto damagedText = RecordsAside::LatestDamaged();
    std::string userId = damagedText ? RecordsAside::SalvageUserId(*damagedText) : "";
    if (userId.empty()) return empty;
    Log::Error("[LocalProgress] No record is stored; the id is read back from the damaged one kept aside");
    PlayerData record = ProgressManager::CreateDefaultData(std::move(userId));
    RecordsAside::StoreRebuilt(record);
    return record;
}

bool SaveData(PlayerData& record) {
    // Whole milliseconds survive a database that keeps numbers as doubles. A save is always later than the one
    // before it, even when the device's clock was set back. A record that awaits its cloud copy keeps no time.
    if (!state().isRestorePending) {
        const std::int64_t previous = record.LastTime / Clock::TICKS_PER_MILLISECOND;
        record.LastTime =
            std::max(Core::GameTimers::GetNowTimestampMiliSeconds(), previous + 1) * Clock::TICKS_PER_MILLISECOND;
        state().onLastTimeChanged(record.LastTime);
    }

    Preferences::SetInt(ProgressManager::SAVE_VERSION_NAME, ProgressManager::SAVE_VERSION);
    Preferences::SetString(ProgressManager::SAVE_NAME, record.ToJson());
    if (!Preferences::Save()) return false;
    Log::Info("[LocalProgress] Player Data saved successfully! ");
    return true;
}

template <class Part>
void SavePart(std::string field, const Part& part, std::string subField = {}) {
    state().isDirty = true;
    if (!state().onDataPartChanged.HasListeners()) return;
    state().onDataPartChanged(
        {ProgressManager::playerData().UserId, std::move(field), std::move(subField), ToJson(part).Dump()});
}

}  // namespace

void ProgressManager::Init(Component* host) {
    if (auto* remoteConfig = Wire<IRemoteConfig<GameData>>::Find()) {
        remoteConfig->GetRemotes(gameData(), OnRemoteSucces, OnRemoteError);
    }
    if (state().host) return;
    GameObject& hostObject = host ? host->gameObject() : GameObject::Create("ProgressManager");
    state().host = hostObject.AddComponent<ProgressHost>();
}

PlayerData& ProgressManager::playerData() {
    if (!state().record) {
        Init();
        state().record = LoadData();
        // Only a record rebuilt from a damaged one is stored under an id without a save time.
        state().isRestorePending = !state().record->UserId.empty() && state().record->LastTime == 0;
    }
    return *state().record;
}

PlayerData ProgressManager::LoadData() {
    if (auto broken = Preferences::GetBroken(SAVE_NAME)) return Rebuilt(std::move(*broken), "it is not a whole text");
    const std::string text = Preferences::GetString(SAVE_NAME);
    PlayerData record = CreateDefaultData("");
    if (text.empty()) return RebuiltFromAside(std::move(record));
    try {
        record.Overwrite(Json::Parse(text));
    } catch (const JsonError& error) {
        return Rebuilt(text, error.what());
    }
    Log::Info("[LocalProgress] Player Data loaded successfully!\n{}", ForTheLog(record));
    if (Preferences::GetInt(SAVE_VERSION_NAME) < SAVE_VERSION) ResetProgress(record);
    return record;
}

void ProgressManager::SetPlayerData(PlayerData record) {
    if (!state().record) Init();
    state().record = std::move(record);
    state().isDirty = true;
}

PlayerData ProgressManager::CreateDefaultData(std::string userId) {
    PlayerData record(std::move(userId), 0);
    ResetProgress(record);
    record.Settings.PowerIndicator = static_cast<int>(IndicatorType::WORLD);
    return record;
}

DataMergeResult ProgressManager::MergeData(std::string_view newJsonData) {
    PlayerData& record = playerData();
    // Whatever the download held, what it can give back is now in the record.
    const bool isRestoring = std::exchange(state().isRestorePending, false);
    if (newJsonData.empty()) return DataMergeResult::EmptyData;
    try {
        const Json cloud = Json::Parse(newJsonData);
        if (cloud.IsNull()) return DataMergeResult::EmptyData;
        const auto proxy = FromJson<PlayerDataProxy>(cloud);
        Log::Info("[LocalProgress] Local LastTime = {}", record.LastTime);
        Log::Info("[LocalProgress] Cloud LastTime = {}", proxy.LastTime);

        const bool isSameUser = cloud.Has("UserId") && proxy.UserId == record.UserId;
        if (isSameUser && !isRestoring && proxy.LastTime < record.LastTime) return DataMergeResult::LocalDataNewest;
        const PlayerData local = record;
        record.Overwrite(cloud);
        state().isDirty = true;
        if (!isSameUser) {
            RecordsAside::KeepReplaced(local);
            return DataMergeResult::UserIDMismatch;
        }
        if (isRestoring) record.MergeBestOf(local);
        Log::Info("[LocalProgress] Level = {}", record.Levels.size());
        return DataMergeResult::CloudDataNewest;
    } catch (const JsonError& error) {
        Log::Error("[LocalProgress] The cloud record is damaged and was ignored: {}", error.what());
        return DataMergeResult::EmptyData;
    }
}

bool ProgressManager::isFirstLaunch() {
    return Preferences::HasKey(SAVE_NAME);
}

void ProgressManager::SaveAll(bool notifyListeners) {
    state().isDirty = true;
    if (notifyListeners) OnDataChanged()(playerData());
}

void ProgressManager::SaveMoney() {
    Log::Info("[LocalProgress] Saving Money...");
    SavePart("Currencies", playerData().Currencies);
}

void ProgressManager::SaveLevel(const LevelSave& levelSave) {
    Log::Info("[LocalProgress] Saving Level...");
    state().isDirty = true;
    if (const LevelSave* stored = playerData().SetLevel(levelSave)) {
        SavePart("Levels", *stored, std::to_string(stored->ID));
    }
}

void ProgressManager::SaveAchivement(int index, const AchievementSave& save) {
    Log::Info("[LocalProgress] Saving Achivement...");
    playerData().SetAchivement(index, save);
    SavePart("Achievement", save, std::to_string(index));
}

void ProgressManager::SaveSettings() {
    Log::Info("[LocalProgress] Saving Settings...");
    SavePart("Settings", playerData().Settings);
}

void ProgressManager::SaveTutorial() {
    Log::Info("[LocalProgress] Saving Tutorial...");
    SavePart("Tutorial", playerData().Tutorial);
}

void ProgressManager::SaveGifts() {
    Log::Info("[LocalProgress] Saving Gifts...");
    SavePart("Gifts", playerData().Gifts);
}

void ProgressManager::SaveBattleSession() {
    Log::Info("[LocalProgress] Battle Session..");
    SavePart("BattleSession", playerData().BattleSession);
}

void ProgressManager::CheckIsNeedToSave() {
    if (!state().isDirty || isAwaitingCloudCopy() || playerData().UserId.empty()) return;
    Log::Info("[LocalProgress] Saving All...");
    state().isDirty = !SaveData(playerData());
}

bool& ProgressManager::isAwaitingCloudCopy() {
    return state().isAwaitingCloudCopy;
}

bool& ProgressManager::isRestorePending() {
    playerData();
    return state().isRestorePending;
}

Event<std::int64_t>& ProgressManager::OnLastTimeChanged() {
    return state().onLastTimeChanged;
}

Event<const PlayerData&>& ProgressManager::OnDataChanged() {
    return state().onDataChanged;
}

Event<const DataPart&>& ProgressManager::OnDataPartChanged() {
    return state().onDataPartChanged;
}

}  // namespace Golf
