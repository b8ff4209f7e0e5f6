#include "foundation/progress/ProgressManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Wire.h"
#include "engine/storage/Preferences.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/economy/PowerUpStock.h"
#include "foundation/progress/IRemoteConfig.h"
#include "foundation/progress/ProgressHost.h"
#include "foundation/timers/GameTimers.h"
#include "foundation/utilities/Extension.h"

namespace Golf {
namespace {

struct State {
    Handle<ProgressHost> host;
    std::optional<PlayerData> record;
    bool isDirty = false;
    bool isAwaitingCloudCopy = false;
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

void KeepAside(std::string damagedText, std::string_view reason) {
    const std::string key = fmt::format("{}.damaged.{}", ProgressManager::SAVE_NAME, Clock::UnixSeconds());
    Preferences::SetString(key, std::move(damagedText));
    Preferences::DeleteKey(ProgressManager::SAVE_NAME);
    Preferences::Save();
    Log::Error("[LocalProgress] The stored record is damaged ({}). It is kept as \"{}\" in {}", reason, key,
               Preferences::FILE_NAME);
}

// The record as a log may show it: see ShortUserId.
std::string ForTheLog(const PlayerData& record) {
    Json shown = ToJson(record);
    shown.Set("UserId", std::string(Extension::ShortUserId(record.UserId)));
    return shown.Dump();
}

// A user id that can still be read lets the sign-in restore the rest from the cloud copy.
std::string SalvageUserId(std::string_view damagedText) {
    constexpr std::string_view OPENING = R"({"UserId":")";
    if (!damagedText.starts_with(OPENING)) return {};
    damagedText.remove_prefix(OPENING.size());
    const std::size_t end = damagedText.find('"');
    return end == std::string_view::npos ? std::string() : std::string(damagedText.substr(0, end));
}

bool SaveData(PlayerData& record) {
    // Whole milliseconds survive a database that keeps numbers as doubles. A save is always later than the one
    // before it, even when the device's clock was set back.
    const std::int64_t previous = record.LastTime / Clock::TICKS_PER_MILLISECOND;
    record.LastTime =
        std::max(Core::GameTimers::GetNowTimestampMiliSeconds(), previous + 1) * Clock::TICKS_PER_MILLISECOND;
    state().onLastTimeChanged(record.LastTime);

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
    }
    return *state().record;
}

PlayerData ProgressManager::LoadData() {
    const std::string text = Preferences::GetString(SAVE_NAME);
    PlayerData record = CreateDefaultData("");
    if (text.empty()) return record;
    try {
        record.Overwrite(Json::Parse(text));
    } catch (const JsonError& error) {
        KeepAside(text, error.what());
        record.UserId = SalvageUserId(text);
        return record;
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
    if (newJsonData.empty()) return DataMergeResult::EmptyData;
    PlayerData& record = playerData();
    try {
        const Json cloud = Json::Parse(newJsonData);
        if (cloud.IsNull()) return DataMergeResult::EmptyData;
        const auto proxy = FromJson<PlayerDataProxy>(cloud);
        Log::Info("[LocalProgress] Local LastTime = {}", record.LastTime);
        Log::Info("[LocalProgress] Cloud LastTime = {}", proxy.LastTime);

        const bool isSameUser = cloud.Has("UserId") && proxy.UserId == record.UserId;
        if (isSameUser && proxy.LastTime < record.LastTime) return DataMergeResult::LocalDataNewest;
        record.Overwrite(cloud);
        state().isDirty = true;
        if (!isSameUser) return DataMergeResult::UserIDMismatch;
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
