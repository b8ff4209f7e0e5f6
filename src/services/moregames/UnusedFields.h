#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf::Tools::MoreGames {

// Reads a record of the host's answer as FromJson does, but a value of the wrong kind under one of `unused`, which
// nothing in the game reads, leaves that field as it was: a host's slip there must not cost the whole list.
template <class T>
void ReadSparingUnused(const Json& json, T& record, std::initializer_list<std::string_view> unused) {
    json.AsObject();
    const auto read = [&](std::string_view name, auto& field) {
        if (std::ranges::find(unused, name) == unused.end()) return JsonDetail::ReadField(name, json.Find(name), field);
        try {
            auto kept = field;
            JsonDetail::ReadField(name, json.Find(name), kept);
            field = std::move(kept);
        } catch (const JsonError&) {
            // Left at what it was.
        }
    };
    record.VisitFields(
        [&](std::string_view names, auto&... fields) { ((read(JsonDetail::NextName(names), fields)), ...); });
}

}  // namespace Golf::Tools::MoreGames
