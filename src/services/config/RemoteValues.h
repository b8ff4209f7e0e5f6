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

// A field without a usable value keeps T's own default.
template <class T>
T FromDictionary(const RemoteValues& values) {
    T record;
    const Json defaults = ToJson(record);
    for (const auto& [key, text] : values) {
        try {
            T changed = record;
            FromJson(Json::Object{{key, defaults[key].IsString() ? Json(text) : Json::Parse(text)}}, changed);
            record = std::move(changed);
        } catch (const JsonError&) {
            // One mistyped value must not cost the others.
        }
    }
    return record;
}

}  // namespace Golf::Services::RemoteConfigs
