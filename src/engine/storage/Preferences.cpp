#include "engine/storage/Preferences.h"

#include <fmt/ranges.h>

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonSalvage.h"

namespace Engine::Preferences {
namespace {

struct Store {
    Store() {
        std::error_code error;
        if (!std::filesystem::exists(file, error)) return;
        const std::string text = Files::Read(file).value_or("");
        if (auto stored = Json::TryParse(text); stored && stored->IsObject()) {
            values = std::move(*stored);
            return;
        }
        // The next save would overwrite what someone may still be able to rescue.
        const std::string aside = fmt::format("{}.broken-{}", file.string(), Clock::UnixSeconds());
        std::filesystem::rename(file, aside, error);
        // Written by an older game, it may still be readable by all, and it holds the account's id.
        std::error_code ignored;
        using std::filesystem::perms;
        if (!error) std::filesystem::permissions(aside, perms::owner_read | perms::owner_write, ignored);
        Log::Error("The preferences are damaged; {}", error ? error.message() : "they are kept as " + aside);
        ReadBack(text);
    }

    // Whatever stands before the damage is as good as it was, and a text cut short may still name its owner.
    void ReadBack(std::string_view damagedText) {
        SalvagedObject salvaged = SalvageObject(damagedText);
        std::vector<std::string> keys;
        for (const auto& [key, value] : salvaged.members.AsObject()) keys.push_back(key);
        if (!salvaged.cutKey.empty()) {
            keys.push_back(salvaged.cutKey + " (cut short)");
            cutTexts.emplace(std::move(salvaged.cutKey), std::move(salvaged.cutText));
        }
        if (keys.empty()) return;
        values = std::move(salvaged.members);
        isChanged = true;
        Log::Info("Read back from the damaged preferences: {}", fmt::join(keys, ", "));
    }

    void Set(std::string_view key, Json value) {
        cutTexts.erase(std::string(key));
        if (values[key] == value) return;
        values.Set(key, std::move(value));
        isChanged = true;
    }

    std::filesystem::path file = Files::dataFolder() / FILE_NAME;
    Json values = Json::Object();
    // The readable beginnings of texts that a damaged file cut short, until they are set anew.
    std::map<std::string, std::string, std::less<>> cutTexts;
    bool isChanged = false;
    std::error_code saveError;
};

Store& store() {
    return PerRun<Store>();
}

}  // namespace

bool HasKey(std::string_view key) {
    return store().values.Has(key);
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
    const auto cut = store().cutTexts.find(key);
    return cut == store().cutTexts.end() ? std::nullopt : std::optional(cut->second);
}

void SetString(std::string_view key, std::string value) {
    store().Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
    store().Set(key, value);
}

void DeleteKey(std::string_view key) {
    store().isChanged |= HasKey(key);
    store().cutTexts.erase(std::string(key));
    store().values.Erase(key);
}

void DeleteAll() {
    store().values = Json::Object();
    store().cutTexts.clear();
    store().isChanged = true;
}

bool Save() {
    if (!store().isChanged) return true;
    const std::error_code error = store().saveError =
        Files::TryWrite(store().file, store().values.Dump(2) + '\n', Files::Access::OwnerOnly);
    if (error) Log::Error("Can't write {}: {}", store().file.string(), error.message());
    store().isChanged = static_cast<bool>(error);
    return !error;
}

std::error_code saveError() {
    return store().saveError;
}

}  // namespace Engine::Preferences
