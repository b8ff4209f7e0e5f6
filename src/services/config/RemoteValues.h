#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"
#include "platform/cloud/CloudConfig.h"

// A settings record as the remote-settings service sees it: one text for each top-level field.
namespace Golf::Services::RemoteConfigs {

using RemoteValues = Platform::CloudConfig::Values;

template <class T>
RemoteValues CovertToDictionary(const T& data) {
    RemoteValues values;
    const Json fields = ToJson(data);
    for (const auto& [key, field] : fields.AsObject()) values[key] = field.IsString() ? field.AsString() : field.Dump();
    return values;
}

// Builds a record on T's own defaults; keys that T does not have are passed over. A value that cannot be read into
// its field refuses the whole record with a JsonError that names the field: taken in part, a record could pair a new
// version with values it was never meant to have.
template <class T>
T FromDictionary(const RemoteValues& values) {
    T record;
    const Json defaults = ToJson(record);
    Json::Object fields;
    for (const auto& [key, text] : values) {
        const Json* field = defaults.Find(key);
        if (!field) continue;
        try {
            fields.emplace_back(key, field->IsString() ? Json(text) : Json::Parse(text));
        } catch (const JsonError& error) {
            JsonDetail::ThrowInField(key, error);
        }
    }
    FromJson(Json(std::move(fields)), record);
    return record;
}

// What a loader reports of a record that FromDictionary refused.
inline std::string Unreadable(const JsonError& error) {
    return std::string("Unreadable settings, ") + error.what();
}

}  // namespace Golf::Services::RemoteConfigs
