// The half of ProgressManager that keeps the game settings.
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Preferences.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf {
namespace {

struct SettingsState {
    std::optional<GameData> current;
    Event<bool> onRemoteResult;
};

}  // namespace

// The first read in a run also stores what it loaded, so defaults that stand in for a damaged
// cache replace its text.
const GameData& ProgressManager::gameData() {
    // Bound to the optional itself, so the value that SetGameData puts there is seen at the
    // return.
    const std::optional<GameData>& current = PerRun<SettingsState>().current;
    if (!current) SetGameData(LoadGameData());
    return *current;
}

void ProgressManager::SetGameData(GameData settings) {
    Preferences::SetString(GAME_DATA_NAME, ToJson(settings).Dump());
    PerRun<SettingsState>().current = std::move(settings);
}

GameData ProgressManager::LoadGameData() {
    const std::string text = Preferences::GetString(GAME_DATA_NAME);
    if (text.empty()) return {};
    try {
        auto cached = FromJson<GameData>(Json::Parse(text));
        // Settings that parse but cannot work take the same way out as unreadable ones: the catch
        // below logs the fault and returns defaults.
        if (const auto fault = cached.FindFault()) throw JsonError(*fault);
        return cached;
    } catch (const JsonError& error) {
        Log::Error("[Remote Config] The cached settings are damaged, using the defaults: {}", error.what());
        return {};
    }
}

DataMergeResult ProgressManager::MergeGameData(const GameData* newData) {
    if (!newData) return DataMergeResult::EmptyData;
    // An equal version passes: with 3 in use, an incoming 3 is adopted and a 2 is not. Being
    // checked first, an older version gives LocalDataNewest even if it is also faulty.
    if (newData->version < gameData().version) return DataMergeResult::LocalDataNewest;
    if (const auto fault = newData->FindFault()) {
        Log::Error("[Remote Config] Refused version {}, {}", newData->version, *fault);
        return DataMergeResult::EmptyData;
    }
    SetGameData(*newData);
    return DataMergeResult::CloudDataNewest;
}

void ProgressManager::OnRemoteSucces(const GameData& data) {
    Log::Info("[Remote Config] version: {}", data.version);
    MergeGameData(&data);
    // Sent after the merge, so listeners already read the adopted settings. True means that
    // settings arrived, even when MergeGameData refused them.
    OnRemoteResult()(true);
}

void ProgressManager::OnRemoteError(const std::string& error) {
    Log::Error("[Remote Config] Error: {}", error);
    OnRemoteResult()(false);
}

Event<bool>& ProgressManager::OnRemoteResult() {
    return PerRun<SettingsState>().onRemoteResult;
}

}  // namespace Golf
