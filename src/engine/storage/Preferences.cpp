#include "engine/storage/Preferences.h"

#include <fmt/ranges.h>

#include <charconv>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonSalvage.h"

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;

// The member that each written file ends with: it tells a file that is whole from one whose bytes changed, even
// where the change still reads as JSON (a digit for a digit, a letter of the account id for another).
constexpr std::string_view CHECKSUM_KEY = "checksum";

// FNV-1a: damage is accidental, so any well-spread hash serves.
std::string Checksum(std::string_view text) {
    std::uint64_t hash = 14'695'981'039'346'656'037ull;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 1'099'511'628'211ull;
    return fmt::format("{:016x}", hash);
}

std::string FileText(Json values) {
    values.Erase(CHECKSUM_KEY);
    const std::string checksum = Checksum(values.Dump());
    values.Set(CHECKSUM_KEY, checksum);
    return values.Dump(2) + '\n';
}

// One of the two files as it was found.
struct Reading {
    std::optional<Json> values;  // none unless the file is whole
    std::optional<std::string> text;
    std::error_code error;
};

Reading ReadFile(const fs::path& path) {
    Reading reading;
    reading.text = Files::TryRead(path, reading.error);
    if (!reading.text) return reading;
    auto stored = Json::TryParse(*reading.text);
    if (!stored || !stored->IsObject()) return reading;
    // A file of an older game has no checksum, and what parses is all there is to go by.
    if (const Json* checksum = stored->Find(CHECKSUM_KEY)) {
        const bool isWhole = checksum->IsString() && checksum->AsString() == [&] {
            Json values = *stored;
            values.Erase(CHECKSUM_KEY);
            return Checksum(values.Dump());
        }();
        if (!isWhole) return reading;
        stored->Erase(CHECKSUM_KEY);
    }
    reading.values = std::move(stored);
    return reading;
}

// The newest copy of a damaged file kept aside by an earlier start; none when there is none.
std::optional<std::string> NewestAside(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".broken-";
    std::optional<fs::path> newest;
    std::uint64_t newestSeconds = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(error)) continue;
        std::uint64_t seconds = 0;
        const auto [end, failed] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), seconds);
        if (failed != std::errc() || end != name.data() + name.size() || (newest && seconds < newestSeconds)) continue;
        newest = entry.path();
        newestSeconds = seconds;
    }
    return newest ? Files::TryRead(*newest, error) : std::nullopt;
}

std::vector<std::string> Keys(const Json& values) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values.AsObject()) keys.push_back(key);
    return keys;
}

struct Store {
    Store() {
        const Reading found = ReadFile(file);
        if (found.values) {
            values = *found.values;
            return;
        }
        const bool isAbsent = Files::IsMissing(found.error) && !fs::is_symlink(file);
        if (!isAbsent) SetAside(found);
        if (const Reading good = ReadFile(lastGoodFile); good.values) {
            values = *good.values;
            isChanged = !unreadable;
            if (!isAbsent) Log::Info("The preferences are read from their last good copy {}", lastGoodFile.string());
        } else {
            // Newest first: the file, its last good copy, and a damaged file that an earlier start moved aside.
            for (const auto& text : {found.text, good.text, isAbsent ? NewestAside(file) : std::nullopt}) {
                if (text) damagedFiles.push_back(*text);
            }
            ReadBack();
        }
        // What was read back replaces the damaged file in one step, unless the file still holds the only text of
        // a damaged value: that goes only with the write that stores what is rebuilt from it.
        if (isChanged && damagedTexts.empty() && !unreadable) {
            saveError = Write();
            isChanged = static_cast<bool>(saveError);
            if (saveError) Log::Error("Can't write {}: {}", file.string(), saveError.message());
        }
    }

    // A file that cannot be read may be whole, and stays; anything else in its place would only be overwritten.
    // A damaged file stays too, until what is read back from it is written, and a copy of it is kept aside.
    void SetAside(const Reading& found) {
        if (found.error && found.error != Files::NotRegularFile() && !Files::IsMissing(found.error)) {
            unreadable = found.error;
            Log::Error("{}; it is left as it is, and nothing is saved over it", Files::WhyUnread(file, found.error));
            return;
        }
        if (found.error) Log::Error("{}", Files::WhyUnread(file, found.error));
        std::error_code error;
        const std::string aside = fmt::format("{}.broken-{}", file.string(), Clock::UnixSeconds());
        if (found.text) {
            // It may hold the account's id.
            error = Files::TryWrite(aside, *found.text, Files::Access::OwnerOnly);
        } else {
            fs::rename(file, aside, error);
        }
        Log::Error("The preferences are damaged; {}", error ? error.message() : "they are kept as " + aside);
    }

    // Whatever stands whole in the newest damaged text is as good as it was, and a damaged text may still name its
    // owner. Older texts fill in nothing: what the newest one lacks may have been deleted since.
    void ReadBack() {
        if (damagedFiles.empty()) return;
        SalvagedObject salvaged = SalvageObject(damagedFiles.front());
        // The damaged file's own checksum speaks of bytes that are gone: each write makes its own.
        salvaged.members.Erase(CHECKSUM_KEY);
        std::erase_if(salvaged.damaged, [](const auto& member) { return member.first == CHECKSUM_KEY; });
        std::vector<std::string> keys = Keys(salvaged.members);
        for (auto& [key, text] : salvaged.damaged) {
            keys.push_back(key + " (damaged)");
            damagedTexts.emplace(key, std::move(text));
        }
        if (keys.empty()) return;
        values = std::move(salvaged.members);
        isChanged = true;
        Log::Info("Read back from the damaged preferences: {}", fmt::join(keys, ", "));
    }

    void Set(std::string_view key, Json value) {
        damagedTexts.erase(std::string(key));
        if (values[key] == value) return;
        values.Set(key, std::move(value));
        isChanged = true;
    }

    std::error_code Write() {
        if (unreadable) return unreadable;
        const std::string text = FileText(values);
        if (const std::error_code error = Files::TryWrite(file, text, Files::Access::OwnerOnly)) return error;
        // Second, so that a kill between the two leaves the older copy beside a whole file.
        if (const std::error_code error = Files::TryWrite(lastGoodFile, text, Files::Access::OwnerOnly)) {
            Log::Error("Can't write {}: {}", lastGoodFile.string(), error.message());
        }
        return {};
    }

    fs::path file = Files::dataFolder() / FILE_NAME;
    fs::path lastGoodFile = Files::dataFolder() / LAST_GOOD_FILE_NAME;
    Json values = Json::Object();
    // What stood under keys that a damaged file spoiled, as far as it could be read, until they are set anew.
    std::map<std::string, std::string, std::less<>> damagedTexts;
    // The texts of the damaged files found at the start, newest first.
    std::vector<std::string> damagedFiles;
    bool isChanged = false;
    // Why the file found at the start could not be read, while it stays in place.
    std::error_code unreadable;
    std::error_code saveError;
};

Store& store() {
    return PerRun<Store>();
}

}  // namespace

bool HasKey(std::string_view key) {
    return store().values.Has(key);
}

std::vector<std::string> Keys() {
    return Keys(store().values);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = store().values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = store().values[key];
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

std::optional<std::string> GetBroken(std::string_view key) {
    if (const Json* value = store().values.Find(key); value && !value->IsString()) return value->Dump();
    const auto damaged = store().damagedTexts.find(key);
    return damaged == store().damagedTexts.end() ? std::nullopt : std::optional(damaged->second);
}

const std::vector<std::string>& DamagedFiles() {
    return store().damagedFiles;
}

void SetString(std::string_view key, std::string value) {
    store().Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
    store().Set(key, value);
}

void DeleteKey(std::string_view key) {
    store().isChanged |= HasKey(key) || store().damagedTexts.contains(key);
    store().damagedTexts.erase(std::string(key));
    store().values.Erase(key);
}

void DeleteAll() {
    store().values = Json::Object();
    store().damagedTexts.clear();
    store().isChanged = true;
}

bool Save() {
    if (!store().isChanged) return true;
    const std::error_code error = store().saveError = store().Write();
    if (error) Log::Error("Can't write {}: {}", store().file.string(), error.message());
    store().isChanged = static_cast<bool>(error);
    return !error;
}

std::error_code saveError() {
    return store().saveError;
}

}  // namespace Engine::Preferences
