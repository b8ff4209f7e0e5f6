#pragma once

#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/storage/Cbor.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"
#include "foundation/toolbox/IDataSerializer.h"

namespace Golf::Utilities::Serializer {

// Keeps the record in a file of the data folder, as the CBOR map {"type": its type's name, "data": its fields}. The
// name is only ever compared, so no file can choose what is built from it.
template <class T>
class BinarySerializer final : public IDataSerializer<T> {
public:
    std::string SaveName() const override { return SAVE_NAME; }
    std::filesystem::path SavePath() const { return Files::dataFolder() / SaveName(); }
    bool isSaveExist() const override { return std::filesystem::exists(SavePath()); }

    void Save(const T& data) override {
        const Json tagged = Json::Object{{"type", TypeName(typeid(T))}, {"data", ToJson(data)}};
        if (!Files::Write(SavePath(), Cbor::Encode(tagged))) throw std::runtime_error("Could not save " + SaveName());
    }

    // None for a file in another format. Throws std::bad_cast for a record of another type.
    std::optional<T> Load() override {
        if (!isSaveExist()) return std::nullopt;
        const std::optional<std::string> bytes = Files::Read(SavePath());
        if (!bytes) throw std::runtime_error("Could not read " + SaveName());

        const Json tagged = Cbor::Decode(*bytes).value_or(Json());
        if (!tagged["type"].IsString() || !tagged.Has("data")) return std::nullopt;
        if (tagged["type"].AsString() != TypeName(typeid(T))) throw std::bad_cast();
        try {
            return FromJson<T>(tagged["data"]);
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    void Delete() override { std::filesystem::remove(SavePath()); }
};

}  // namespace Golf::Utilities::Serializer
