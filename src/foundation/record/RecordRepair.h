#pragma once

#include <string>
#include <vector>

#include "foundation/record/PlayerData.h"

// Puts a stored or downloaded record into the shape that the game indexes and adds to without looking.
namespace Golf::RecordRepair {

// Far above the number of levels; it only keeps a damaged id from making a huge list.
inline constexpr int LEVEL_ID_LIMIT = 1000;

// The cloud database returns a list with many gaps as an object keyed by index; this makes it a list again.
Json WithPlainLists(Json record);

// Each result at the index of its level, with placeholders at index 0 and in the gaps.
std::vector<LevelSave> InIdOrder(const std::vector<LevelSave>& levels);
// Exactly one entry for each achievement.
std::vector<AchievementSave> InIdOrder(const std::vector<AchievementSave>& achievements);

namespace Detail {
struct AnyFields {
    template <class... Fields>
    void operator()(std::string_view, Fields&...) const {}
};
template <class T>
concept Record = requires(T& value) {
    value.VisitFields(AnyFields());
};
template <class T>
concept RecordList = Engine::JsonDetail::IS<T, std::vector> && Record<typename T::value_type>;

inline std::string Within(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}
}  // namespace Detail

// Reads what can be read of a damaged copy: a field of a record or an entry of a list of records is read on its own
// when the whole does not read. A value that cannot be read keeps the one it had, and its path (`Settings.MusicOff`)
// is added to `unreadable`.
template <class T>
void ReadReadable(const Json& json, T& value, std::vector<std::string>& unreadable, const std::string& path = {}) {
    if (json.IsNull()) return;
    try {
        T read = value;
        Engine::FromJson(json, read);
        value = std::move(read);
        return;
    } catch (const JsonError&) {
    }
    if constexpr (Detail::Record<T>) {
        if (json.IsObject()) {
            return value.VisitFields([&](std::string_view names, auto&... fields) {
                std::string_view name;
                ((name = Engine::JsonDetail::NextName(names),
                  ReadReadable(json[name], fields, unreadable, Detail::Within(path, name))),
                 ...);
            });
        }
    } else if constexpr (Detail::RecordList<T>) {
        if (json.IsArray()) {
            T list(json.AsArray().size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                ReadReadable(json[i], list[i], unreadable, Detail::Within(path, std::to_string(i)));
            }
            value = std::move(list);
            return;
        }
    }
    unreadable.push_back(path);
}

// Brings the counts and times that the game adds to within bounds that no play reaches, so that no sum overflows.
void LimitNumbers(PlayerData& record);

}  // namespace Golf::RecordRepair
