#pragma once

#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "foundation/Namespaces.h"
#include "foundation/toolbox/IDataSerializer.h"

namespace Golf::Utilities::Serializer {

// Keeps the record as JSON text in the preferences.
template <class T>
class PreferencesSerializer final : public IDataSerializer<T> {
public:
    std::string SaveName() const override { return SAVE_NAME; }
    bool isSaveExist() const override { return Preferences::HasKey(SaveName()); }

    void Save(const T& data) override {
        Preferences::SetString(SaveName(), ToJson(data).Dump());
        if (!Preferences::Save()) throw std::runtime_error("Could not save " + SaveName());
    }

    // Throws JsonError for a text that is not such a record.
    std::optional<T> Load() override {
        const std::string text = Preferences::GetString(SaveName());
        return text.empty() ? std::nullopt : std::optional(FromJson<T>(Json::Parse(text)));
    }

    void Delete() override { Preferences::DeleteKey(SaveName()); }
};

}  // namespace Golf::Utilities::Serializer
