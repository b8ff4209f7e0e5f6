#include "foundation/progress/ProgressManager.h"

#include <fmt/ranges.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Wire.h"
#include "engine/storage/Preferences.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/economy/PowerUpStock.h"
#include "foundation/progress/IRemoteConfig.h"
#include "foundation/progress/ProgressHost.h"
#include "foundation/progress/RecordsAside.h"
#include "foundation/record/RecordRepair.h"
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

// A version that reads as a number counts as that number: "2" and 2.0 are 2.
double StoredVersion() {
    std::string text = Preferences::GetString(ProgressManager::SAVE_VERSION_NAME);
    if (text.empty()) text = Preferences::GetBroken(ProgressManager::SAVE_VERSION_NAME).value_or("");
    const std::optional<Json> version = Json::TryParse(text);
    return version && version->IsNumber() ? version->AsDouble() : 0;
}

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
    PlayerData record = ProgressManager::CreateDefaultData(RecordsAside::RecoverUserId(damagedText));
    RecordsAside::KeepDamaged(std::move(damagedText), reason, record);
    return record;
}

// A start that was ended after the damaged record went aside, by a game that stored its rebuilt record only later.
PlayerData RebuiltFromAside(PlayerData empty) {
    const auto damagedText = RecordsAside::LatestDamaged();
    std::string userId = RecordsAside::RecoverUserId(damagedText.value_or(""));
    if (userId.empty()) return empty;
    Log::Error("[LocalProgress] No record is stored; the id is read back from the damaged one kept aside");
    PlayerData record = ProgressManager::CreateDefaultData(std::move(userId));
    RecordsAside::StoreRebuilt(record);
    return record;
}

// The record and whether it waits for its cloud copy go into one write: a kill can part neither from the other.
void Stage(const PlayerData& record, bool isRestorePending) {
    Preferences::SetInt(ProgressManager::SAVE_VERSION_NAME, ProgressManager::SAVE_VERSION);
    Preferences::SetString(ProgressManager::SAVE_NAME, record.ToJson());
    if (isRestorePending) {
        Preferences::SetInt(ProgressManager::RESTORE_PENDING_NAME, 1);
    } else {
        Preferences::DeleteKey(ProgressManager::RESTORE_PENDING_NAME);
    }
}

bool SaveData(PlayerData& record) {
    // Whole milliseconds survive a database that keeps numbers as doubles. A save is always later than the one
    // before it, even when the device's clock was set back. A record that awaits its cloud copy keeps no time.
    const bool isTimed = !state().isRestorePending;
    if (isTimed) {
        const std::int64_t previous = record.LastTime / Clock::TICKS_PER_MILLISECOND;
        record.LastTime =
            std::max(Core::GameTimers::GetNowTimestampMiliSeconds(), previous + 1) * Clock::TICKS_PER_MILLISECOND;
    }

    Stage(record, !isTimed);
    if (!Preferences::Save()) return false;
    Log::Info("[LocalProgress] Player Data saved successfully! ");
    // The cloud hears of a save time only once the device holds the record that has it.
    if (isTimed) state().onLastTimeChanged(record.LastTime);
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
        // Only the mark says so: a save time of 0 may as well be a whole record's, damaged or written so.
        state().isRestorePending = !state().record->UserId.empty() && Preferences::HasKey(RESTORE_PENDING_NAME);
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
    if (StoredVersion() < SAVE_VERSION) {
        ResetProgress(record);
        // Without a save time it waits for the cloud copy as a rebuilt record does. Stored in the write that keeps
        // the old record aside, it is reset once.
        record.LastTime = 0;
        Stage(record, true);
        RecordsAside::KeepReset(text);
    }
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
    const std::optional<Json> cloud = Json::TryParse(newJsonData);
    if (!cloud || cloud->IsNull()) return DataMergeResult::EmptyData;
    if (!cloud->IsObject()) {
        // Nothing of it can be read, so nothing is restored: the mark stays for the next download.
        Log::Error("[LocalProgress] The cloud record is damaged and was ignored: it is no record");
        return DataMergeResult::EmptyData;
    }
    std::vector<std::string> unreadable;
    PlayerDataProxy proxy;
    RecordRepair::ReadReadable(*cloud, proxy, unreadable);
    Log::Info("[LocalProgress] Local LastTime = {}", record.LastTime);
    Log::Info("[LocalProgress] Cloud LastTime = {}", proxy.LastTime);

    const auto logDamage = [](const std::vector<std::string>& fields) {
        const std::string why = fields.empty() ? "it has no user id" : fmt::format("{}", fmt::join(fields, ", "));
        Log::Error("[LocalProgress] The cloud record is damaged ({}); what can be read of it counts", why);
    };
    // A copy without an id is a fragment of this user's, which part writes made; it belongs to no one else.
    if (!proxy.UserId.empty() && proxy.UserId != record.UserId) {
        const PlayerData local = record;
        if (unreadable = record.OverwriteReadable(*cloud); !unreadable.empty()) logDamage(unreadable);
        state().isDirty = true;
        state().isRestorePending = false;
        RecordsAside::KeepReplaced(local);
        return DataMergeResult::UserIDMismatch;
    }

    PlayerData restored = record;
    ResetProgress(restored);
    const PlayerData start = restored;
    unreadable = restored.OverwriteReadable(*cloud);
    const bool isWhole = unreadable.empty() && !proxy.UserId.empty();
    if (!isWhole) logDamage(unreadable);
    if (!state().isRestorePending && !record.UserId.empty()) {
        // Nothing is overwritten by a copy that could not be read whole: the local record goes up in its place.
        if (!isWhole || proxy.LastTime < record.LastTime) return DataMergeResult::LocalDataNewest;
        record.Overwrite(*cloud);
    } else {
        // The local record holds start values and what was played since: only the play is news to the copy.
        restored.AddPlaySince(start, record);
        const bool wasPending = std::exchange(state().isRestorePending, false);
        PlayerData waiting = std::exchange(record, std::move(restored));
        // Stored, the mark gone, before anything of it can reach the cloud: a kill then never merges the play twice.
        if (wasPending && !SaveData(record)) {
            Log::Error("[LocalProgress] The merged record could not be stored; the cloud copy is merged next time");
            record = std::move(waiting);
            state().isRestorePending = true;
            Stage(record, true);
            return DataMergeResult::EmptyData;
        }
    }
    state().isDirty = true;
    Log::Info("[LocalProgress] Level = {}", record.Levels.size());
    return DataMergeResult::CloudDataNewest;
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
