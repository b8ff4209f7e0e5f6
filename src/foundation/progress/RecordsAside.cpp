#include "foundation/progress/RecordsAside.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::RecordsAside {
namespace {

constexpr std::string_view DAMAGED = "damaged";

std::string AsideKey(std::string_view why) {
    return fmt::format("{}.{}.{}", ProgressManager::SAVE_NAME, why, Clock::UnixSeconds());
}

// The seconds of a key made by AsideKey for that reason; none for any other key.
std::optional<std::int64_t> AsideSeconds(std::string_view key, std::string_view why) {
    const std::string prefix = fmt::format("{}.{}.", ProgressManager::SAVE_NAME, why);
    if (!key.starts_with(prefix)) return std::nullopt;
    key.remove_prefix(prefix.size());
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), seconds);
    return error == std::errc() && end == key.data() + key.size() ? std::optional(seconds) : std::nullopt;
}

// An id is plain printable text; a damaged byte in its place makes it another id.
bool IsIdLetter(char letter) {
    return letter > ' ' && letter < 0x7f && letter != '"' && letter != '\\';
}

}  // namespace

void KeepDamaged(std::string damagedText, std::string_view reason, const PlayerData& rebuilt) {
    const std::string key = AsideKey(DAMAGED);
    Preferences::SetString(key, std::move(damagedText));
    StoreRebuilt(rebuilt);
    Log::Error("[LocalProgress] The stored record is damaged ({}). It is kept as \"{}\" in {}", reason, key,
               Preferences::FILE_NAME);
}

void StoreRebuilt(const PlayerData& rebuilt) {
    if (rebuilt.UserId.empty()) {
        Preferences::DeleteKey(ProgressManager::SAVE_NAME);
    } else {
        Preferences::SetInt(ProgressManager::SAVE_VERSION_NAME, ProgressManager::SAVE_VERSION);
        Preferences::SetString(ProgressManager::SAVE_NAME, rebuilt.ToJson());
        Preferences::SetInt(ProgressManager::RESTORE_PENDING_NAME, 1);
    }
    Preferences::Save();
}

void KeepReplaced(const PlayerData& replaced) {
    if (replaced.UserId.empty() && replaced.CurrentLevel() == 0) return;
    const std::string key = AsideKey("replaced");
    Preferences::SetString(key, replaced.ToJson());
    Preferences::Save();
    Log::Error("[LocalProgress] The record of another user replaces this one. It is kept as \"{}\" in {}", key,
               Preferences::FILE_NAME);
}

std::optional<std::string> LatestDamaged() {
    std::optional<std::string> latestKey;
    std::int64_t latestSeconds = 0;
    for (const std::string& key : Preferences::Keys()) {
        const auto seconds = AsideSeconds(key, DAMAGED);
        if (seconds && (!latestKey || *seconds >= latestSeconds)) {
            latestKey = key;
            latestSeconds = *seconds;
        }
    }
    if (!latestKey) return std::nullopt;
    return Preferences::GetBroken(*latestKey).value_or(Preferences::GetString(*latestKey));
}

std::string SalvageUserId(std::string_view damagedText) {
    constexpr std::string_view NAME = "UserId";
    // The bytes before each quote around the name's end and the id: none in a plain record, one escape in a record
    // that stands as a text inside the preferences. A damaged escape still holds its place; a quote that moved does
    // not, as the id it bounds may be cut or may hold a damaged byte.
    enum Escape { None, Whole, Damaged };
    std::array<Escape, 3> escapes{};
    const auto skipQuote = [&](std::size_t& at, Escape& escape) {
        if (at >= damagedText.size()) return false;
        const std::string_view before = damagedText.substr(at, 1);
        escape = before == "\"" ? None : before == "\\" ? Whole : Damaged;
        at += escape != None;
        if (damagedText.substr(at, 1) != "\"") return false;
        ++at;
        return true;
    };
    const auto skipSpace = [&](std::size_t& at) {
        at = std::min(damagedText.find_first_not_of(" \t\r\n", at), damagedText.size());
    };
    std::string userId;
    for (std::size_t found = damagedText.find(NAME); found != std::string_view::npos;
         found = damagedText.find(NAME, found + 1)) {
        std::size_t at = found + NAME.size();
        if (!skipQuote(at, escapes[0])) continue;
        skipSpace(at);
        if (damagedText.substr(at, 1) != ":") continue;
        ++at;
        skipSpace(at);
        if (!skipQuote(at, escapes[1])) continue;
        const std::size_t begin = at;
        while (at < damagedText.size() && IsIdLetter(damagedText[at])) ++at;
        std::size_t close = at;
        // Only a closed id is whole: a cut one would name another account.
        if (at == begin || !skipQuote(close, escapes[2])) continue;
        const bool isEscaped = std::ranges::count(escapes, Whole) > 0;
        if (std::ranges::count(escapes, None) != (isEscaped ? 0 : std::ssize(escapes))) continue;
        const std::string_view id = damagedText.substr(begin, at - begin);
        // Records of two users (one kept aside for the other) leave no telling which is this device's.
        if (!userId.empty() && userId != id) return {};
        userId = id;
    }
    return userId;
}

std::string RecoverUserId(std::string_view damagedRecord) {
    std::string userId = SalvageUserId(damagedRecord);
    for (const std::string& file : Preferences::DamagedFiles()) {
        if (!userId.empty()) break;
        userId = SalvageUserId(file);
    }
    return userId;
}

void KeepReset(std::string recordText) {
    // The old record stays under its own key until the reset one is written over it.
    const std::string key = AsideKey("reset");
    Preferences::SetString(key, std::move(recordText));
    Preferences::Save();
    Log::Warning(
        "[LocalProgress] The stored record is of an older version and starts again. It is kept as \"{}\" in {}", key,
        Preferences::FILE_NAME);
}

}  // namespace Golf::RecordsAside
