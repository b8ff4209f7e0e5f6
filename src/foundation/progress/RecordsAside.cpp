#include "foundation/progress/RecordsAside.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::RecordsAside {
namespace {

std::string KeepAside(std::string text, std::string_view why) {
    std::string key = fmt::format("{}.{}.{}", ProgressManager::SAVE_NAME, why, Clock::UnixSeconds());
    Preferences::SetString(key, std::move(text));
    Preferences::Save();
    return key;
}

}  // namespace

void KeepDamaged(std::string damagedText, std::string_view reason) {
    Preferences::DeleteKey(ProgressManager::SAVE_NAME);
    const std::string key = KeepAside(std::move(damagedText), "damaged");
    Log::Error("[LocalProgress] The stored record is damaged ({}). It is kept as \"{}\" in {}", reason, key,
               Preferences::FILE_NAME);
}

void KeepReplaced(const PlayerData& replaced) {
    if (replaced.UserId.empty() && replaced.CurrentLevel() == 0) return;
    const std::string key = KeepAside(replaced.ToJson(), "replaced");
    Log::Error("[LocalProgress] The record of another user replaces this one. It is kept as \"{}\" in {}", key,
               Preferences::FILE_NAME);
}

std::string SalvageUserId(std::string_view damagedText) {
    constexpr std::string_view OPENING = R"({"UserId":")";
    if (!damagedText.starts_with(OPENING)) return {};
    damagedText.remove_prefix(OPENING.size());
    const std::size_t end = damagedText.find('"');
    return end == std::string_view::npos ? std::string() : std::string(damagedText.substr(0, end));
}

void KeepReset(std::string recordText) {
    const std::string key = KeepAside(std::move(recordText), "reset");
    Log::Warning(
        "[LocalProgress] The stored record is of an older version and starts again. It is kept as \"{}\" in {}", key,
        Preferences::FILE_NAME);
}

}  // namespace Golf::RecordsAside
